#pragma once

#include "Core/Model/OrderActionItem.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanOrder;
class PaymentButtonItemView;
class RLBAttributedLabel;

namespace pf {
class ImageView;
} // namespace pf

// The line under an order in the lists: a text at the left, an optional group-buy badge after
// it and the order's action buttons at the right. The buyer's and the seller's footers fill the
// text, the buttons and the badge from the order.
class OrderFooterTableViewCell : public JurvanSeparatorTableViewCell
{
    Q_OBJECT

public:
    static inline const QString GroupBuyIconName = QStringLiteral("order_detail_tuan");
    static constexpr qreal kHeight = 45;
    static constexpr qreal kSideInset = 10;
    static constexpr qreal kButtonsHeight = 25;
    static constexpr qreal kButtonsGap = 5;
    static constexpr qreal kBadgeSide = 15;
    static constexpr qreal kBadgeColumn = 20;
    static constexpr qreal kBadgeGap = 5;

    OrderFooterTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    pf::ImageView *groupBuyIndicator() const { return m_groupBuyIndicator; }
    PaymentButtonItemView *buttonItemView() const { return m_buttonItemView; }

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    // Keeps the order only; subclasses show what they need of it.
    virtual void setOrder(const std::shared_ptr<JurvanOrder> &order);
    void setBarButtonItems(const QList<OrderActionItem> &items);

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_textLabel;
    pf::ImageView *m_groupBuyIndicator;
    PaymentButtonItemView *m_buttonItemView;
    std::shared_ptr<JurvanOrder> m_order;
};
