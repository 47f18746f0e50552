#pragma once

#include "UICommon/Cells/JurvanTableCellsView.h"

// The carrier rows of the SMS registration, without the stack's outer hairlines.
class CarrierTableCellsView : public JurvanTableCellsView
{
    Q_OBJECT

public:
    explicit CarrierTableCellsView(const QRectF &frame = {}, QWidget *parent = nullptr);
};
