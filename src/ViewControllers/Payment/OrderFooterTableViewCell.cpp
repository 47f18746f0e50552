/*
 * Lays out an order's footer line from right to left. The buttons take their fitted width first, a
 * visible badge reserves a column beside them, and the text is fitted into what is left. The badge
 * is then moved up to the end of the text. New buttons change every width, so setting them asks
 * for a new layout.
 */
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include <algorithm>

OrderFooterTableViewCell::OrderFooterTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(new RLBAttributedLabel(contentView())),
      m_groupBuyIndicator(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(GroupBuyIconName), contentView())),
      m_buttonItemView(new PaymentButtonItemView(QRectF(), contentView()))
{
    setBackgroundColor(QColor(251, 251, 251));
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::boldSystem(12));
    m_textLabel->setNumberOfLines(0);
    m_groupBuyIndicator->setHidden(true);
}

void OrderFooterTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    m_order = order;
}

void OrderFooterTableViewCell::setBarButtonItems(const QList<OrderActionItem> &items)
{
    m_buttonItemView->setBarButtonItems(items);
    setNeedsLayout();
}

void OrderFooterTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    QRectF rest = contentView()->bounds().adjusted(kSideInset, 0, -kSideInset, 0);
    const QSizeF buttons = m_buttonItemView->sizeThatFits(QSizeF(0, kButtonsHeight));
    // The gap is kept only when there are buttons. In a cell 320 wide the usable span is 10 to
    // 310; buttons 120 wide start at 190 and the rest ends at 185.
    const qreal strip = buttons.width() > 0 ? buttons.width() + kButtonsGap : 0;
    m_buttonItemView->setFrame(QRectF(rest.right() - buttons.width(),
                                      rest.top() + PointRounding::nearest((rest.height() - buttons.height()) / 2),
                                      buttons.width(), buttons.height()));
    rest.setRight(rest.right() - strip);

    QRectF badgeStrip;
    if (!m_groupBuyIndicator->isHidden()) {
        // The column of 20 holds the gap of 5 and the badge of 15, so even a text that fills its
        // space leaves room for both: with the rest ending at 185, the text stops at 165 and the
        // badge takes 170 to 185.
        badgeStrip = QRectF(rest.right() - kBadgeColumn, rest.top(), kBadgeColumn, rest.height());
        rest.setRight(badgeStrip.left());
    }
    // Wide buttons can leave a negative width, which is taken as 0 here and in the clamp below.
    const QSizeF fitted = m_textLabel->sizeThatFits(QSizeF(std::max<qreal>(rest.width(), 0), 0));
    const QSizeF text(std::min(PointRounding::up(fitted.width()), std::max<qreal>(rest.width(), 0)),
                      std::min(PointRounding::up(fitted.height()), rest.height()));
    m_textLabel->setFrame(QRectF(rest.left(), rest.top() + PointRounding::nearest((rest.height() - text.height()) / 2),
                                 text.width(), text.height()));
    // With no text the badge starts at the left edge, without the gap.
    const qreal badgeX = text.width() > 0 ? m_textLabel->frame().right() + kBadgeGap : m_textLabel->frame().right();
    m_groupBuyIndicator->setFrame(QRectF(badgeX,
                                         badgeStrip.top() + PointRounding::nearest((badgeStrip.height() - kBadgeSide) / 2),
                                         kBadgeSide, kBadgeSide));
}
