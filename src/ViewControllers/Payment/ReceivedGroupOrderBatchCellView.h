#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Cells/SellerOrderHeaderCellViewDelegate.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchCellViewDelegate.h"

class JurvanOrder;
class ReceivedGroupOrderBatchFooterCellView;
class SellerOrderHeaderCellView;

// One buyer's sub-order of a group purchase: the buyer line (name and memo, address, phone
// button), "￥price x quantity件商品" at the right, and a white foot with the notice and the total.
class ReceivedGroupOrderBatchCellView : public JurvanCellView, public SellerOrderHeaderCellViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kGap = 5;

    explicit ReceivedGroupOrderBatchCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    SellerOrderHeaderCellView *headerCellView() const { return m_headerCellView; }
    ReceivedGroupOrderBatchFooterCellView *footerCellView() const { return m_footerCellView; }
    ReceivedGroupOrderBatchCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReceivedGroupOrderBatchCellViewDelegate *delegate) { m_delegate = delegate; }

    void setOrder(const JurvanOrder &order);
    void setNeedsLayout();

    QSizeF sizeThatFits(const QSizeF &size) const override;

    // SellerOrderHeaderCellViewDelegate
    void cellViewDidClickAccessoryButton(SellerOrderHeaderCellView *cellView) override;

protected:
    void layoutSubviews() override;

private:
    struct Frames
    {
        QRectF header;
        QRectF detail;
        QRectF footer;
    };
    Frames framesIn(const QRectF &area) const;

    SellerOrderHeaderCellView *m_headerCellView;
    ReceivedGroupOrderBatchFooterCellView *m_footerCellView;
    pf::DelegatePointer<ReceivedGroupOrderBatchCellViewDelegate> m_delegate;
};
