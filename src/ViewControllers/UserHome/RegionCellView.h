#pragma once

#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCell.h"

// The user home header's region line: "所在地:" and the region's name, or nothing.
class RegionCellView : public JurvanUserHomeTableHeaderViewCell
{
    Q_OBJECT

public:
    explicit RegionCellView(QWidget *parent = nullptr) : JurvanUserHomeTableHeaderViewCell(Kind::Region, parent) {}
};
