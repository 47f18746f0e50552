/*
 * Draws the line above an order: an icon, an optional badge and the title of the order's item. A
 * table row enters through setRow, which passes its order to setOrder; that sets the text and the
 * badge and asks for a layout, and layoutSubviews places the parts from left to right.
 */
#include "ViewControllers/Payment/OrderHeaderTableViewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(OrderHeaderTableViewCell)

namespace {

pf::ImageView *orderHeaderIcon(pf::View *parent, const QString &name)
{
    auto *view = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(name), parent);
    view->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    view->setClipsToBounds(true);
    return view;
}

} // namespace

OrderHeaderTableViewCell::OrderHeaderTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_imageView(orderHeaderIcon(contentView(), ShopIconName)),
      m_textLabel(new RLBAttributedLabel(contentView())),
      m_groupBuyIndicator(orderHeaderIcon(contentView(), GroupBuyIconName))
{
    setAccessoryType(AccessoryType::DisclosureIndicator);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::boldSystem(12));
    m_textLabel->setNumberOfLines(1);
    m_groupBuyIndicator->setHidden(true);
}

void OrderHeaderTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // A null order, or one without an item, blanks the text, so a reused cell keeps nothing of its
    // last order. Only type 2 shows the badge.
    m_textLabel->setText(order && order->item ? order->item->title : QString());
    m_groupBuyIndicator->setHidden(!order || order->type != 2);
    setNeedsLayout();
}

void OrderHeaderTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        setOrder(orderRow->order);
}

void OrderHeaderTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds().adjusted(10, 8, -10, -8);
    m_imageView->setFrame(QRectF(content.topLeft(), QSizeF(kIconSide, kIconSide)));
    // With content bounds 300 wide, the icon starts at x 10 and rest at 34 with 256 left; a
    // visible badge takes 34 to 49 and moves the text to 54 with 236 left.
    QRectF rest = content.adjusted(kIconColumn, 0, 0, 0);
    if (m_groupBuyIndicator->isHidden()) {
        m_groupBuyIndicator->setFrame(QRectF());
    } else {
        m_groupBuyIndicator->setFrame(QRectF(rest.topLeft(), QSizeF(kBadgeSide, kBadgeSide)));
        rest.adjust(kBadgeColumn, 0, 0, 0);
    }
    // The label is as wide as its text up to the room left; the clamp to 0 below covers a cell too
    // narrow for the icon columns, where rest has a negative width.
    const qreal width = std::min(m_textLabel->sizeThatFits(QSizeF()).width(), rest.width());
    m_textLabel->setFrame(QRectF(rest.topLeft(), QSizeF(std::max<qreal>(width, 0), rest.height())));
}
