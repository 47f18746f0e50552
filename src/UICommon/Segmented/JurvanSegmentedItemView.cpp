#include "UICommon/Segmented/JurvanSegmentedItemView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Segmented/JurvanSegmentedGeometry.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"

JurvanSegmentedItemView::JurvanSegmentedItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_textLabel(new pf::Label(bounds(), this)), m_badgeLabel(new JurvanTagLabel(QRectF(), this))
{
    setBackgroundColor(Qt::transparent);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(14));
    m_badgeLabel->setBackgroundColor(BadgeColor);
    m_badgeLabel->setFont(pf::Font::system(10));
    m_badgeLabel->setAdjustsFontSizeToFitWidth(true);
    m_badgeLabel->setMinimumScaleFactor(0.6);
}

void JurvanSegmentedItemView::setSelected(bool selected, bool animated)
{
    const QColor color = skinColor(selected ? SkinPalette::d : SkinPalette::a);
    if (animated)
        pf::ViewAnimation::animate(SelectionSeconds, [this, color] { m_textLabel->setTextColor(color); });
    else
        m_textLabel->setTextColor(color);
}

void JurvanSegmentedItemView::setItem(const std::shared_ptr<JurvanSegmentedItem> &item)
{
    m_item = item;
    if (item) {
        m_textLabel->setText(item->title);
        m_badgeLabel->setText(item->badge);
        m_badgeLabel->setHidden(item->badge.isNull());
    }
    setNeedsLayout();
}

QSizeF JurvanSegmentedItemView::sizeThatFits(const QSizeF &) const
{
    return PointRounding::up(m_textLabel->sizeThatFits(QSizeF(0, 0)));
}

void JurvanSegmentedItemView::layoutSubviews()
{
    const qint64 alignment = m_item ? m_item->textAlignment : 0;
    const QRectF title = JurvanSegmentedGeometry::titleFrame(m_textLabel->sizeThatFits(QSizeF(0, 0)),
                                                             bounds().size(), alignment);
    m_textLabel->setFrame(title);
    m_badgeLabel->setFrame(JurvanSegmentedGeometry::badgeFrame(title, alignment));
    m_badgeLabel->setCornerRadius(JurvanSegmentedGeometry::BadgeSide / 2);
}
