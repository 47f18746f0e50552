#pragma once

#include "UICommon/Cells/JurvanCellView.h"

// The foot of a buyer's sub-order: the buyer's notice at the left (skin "c") and the total at the
// right (skin "a"), both 12 pt on one line; no height when both are empty.
class ReceivedGroupOrderBatchFooterCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal kInset = 8;

    explicit ReceivedGroupOrderBatchFooterCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
};
