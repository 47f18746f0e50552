#pragma once

#include "ViewControllers/Payment/ReceivedGroupOrderBaseCellView.h"

#include <memory>

class OrderTableViewRow;

// The summary row of a group purchase: the common part, the group's state ("未成团", "已成团")
// at the top right in the buy colour and the status tab's title at the bottom left.
class ReceivedGroupOrderInfoCellView : public ReceivedGroupOrderBaseCellView
{
    Q_OBJECT

public:
    explicit ReceivedGroupOrderInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBAttributedLabel *statusLabel() const { return m_statusLabel; }

    // The row's detail text is the tab's title, its order the group order.
    void setRow(const OrderTableViewRow &row);
    void setOrder(const JurvanOrder &order) override;

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_statusLabel;
};
