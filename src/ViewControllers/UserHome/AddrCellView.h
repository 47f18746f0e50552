#pragma once

#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCell.h"

// The user home header's address line: the configured name of the address field and the
// address, or nothing.
class AddrCellView : public JurvanUserHomeTableHeaderViewCell
{
    Q_OBJECT

public:
    explicit AddrCellView(QWidget *parent = nullptr) : JurvanUserHomeTableHeaderViewCell(Kind::Addr, parent) {}
};
