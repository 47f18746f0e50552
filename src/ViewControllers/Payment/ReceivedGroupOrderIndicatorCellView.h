#pragma once

#include "ViewControllers/Payment/ReceivedGroupOrderBaseCellView.h"

// The group order as one row of the seller's order list: the common part, a disclosure mark at
// the top right and "￥price x quantity件商品 共计: turnover元" at the bottom right.
class ReceivedGroupOrderIndicatorCellView : public ReceivedGroupOrderBaseCellView
{
    Q_OBJECT

public:
    explicit ReceivedGroupOrderIndicatorCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *indicatorView() const { return m_indicatorView; }

    void setOrder(const JurvanOrder &order) override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_indicatorView;
};
