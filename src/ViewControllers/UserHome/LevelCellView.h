#pragma once

#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCell.h"

// The user home header's level line: the name (or the hint in its place) and the "Lv.N" tag.
class LevelCellView : public JurvanUserHomeTableHeaderViewCell
{
    Q_OBJECT

public:
    explicit LevelCellView(QWidget *parent = nullptr) : JurvanUserHomeTableHeaderViewCell(Kind::Level, parent) {}
};
