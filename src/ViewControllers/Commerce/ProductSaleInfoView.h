#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Cells/JurvanCellView.h"

// The product page's price and sales line: the price on the left and the paid, finished and
// rating figures on the right, sharing the bottom edge (the figures 5 points higher). The
// figures take at most 55 % of the width and the price the rest, shrinking to 75 % first.
class ProductSaleInfoView : public JurvanCellView
{
    Q_OBJECT

public:
    explicit ProductSaleInfoView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setPrice(Money price);
    // "付款 3  成交 2  评分 4.5", "无评分" for a rating of 0.
    void setTotal(qint64 total, qint64 finishOrders, double rate);

    // The taller line plus the insets; 0 high when both lines are empty.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
};
