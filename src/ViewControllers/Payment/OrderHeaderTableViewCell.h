#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

#include <memory>

class JurvanOrder;
class RLBAttributedLabel;

namespace pf {
class ImageView;
} // namespace pf

// The shop line above an order in the lists: the shop icon, the group-buy badge for a group
// order, the shop's name and a disclosure mark.
class OrderHeaderTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderHeaderTableViewCell");
    static inline const QString ShopIconName = QStringLiteral("coupon_feed_list_store");
    static inline const QString GroupBuyIconName = QStringLiteral("order_detail_tuan");
    static constexpr qreal kHeight = 30;
    static constexpr qreal kIconSide = 16;
    static constexpr qreal kIconColumn = 24;
    static constexpr qreal kBadgeSide = 15;
    static constexpr qreal kBadgeColumn = 20;

    OrderHeaderTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

    pf::ImageView *imageView() const { return m_imageView; }
    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    pf::ImageView *groupBuyIndicator() const { return m_groupBuyIndicator; }

    void setOrder(const std::shared_ptr<JurvanOrder> &order);
    // JurvanRowCell: the order of an OrderTableViewRow.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    RLBAttributedLabel *m_textLabel;
    pf::ImageView *m_groupBuyIndicator;
};
