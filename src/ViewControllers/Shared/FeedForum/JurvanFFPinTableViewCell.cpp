/*
 * Builds and lays out the row of a pinned post: a rounded badge, a bold title and a hairline at
 * the bottom. Colours and fonts are set once at construction, and frames are worked out from the
 * content bounds and the text inset at each layout. The badge's colour is also checked against the
 * skin there.
 */
#include "ViewControllers/Shared/FeedForum/JurvanFFPinTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kTitleGap = 10;

} // namespace

JurvanFFPinTableViewCell::JurvanFFPinTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new pf::Label(contentView())),
      m_separator(new pf::View(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setBackgroundColor(backgroundColor());
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setTextAlignment(pf::TextAlignment::Left);
    m_textLabel->setFont(pf::Font::boldSystem(14));
    m_detailTextLabel->setBackgroundColor(skinColor(SkinPalette::d));
    m_detailTextLabel->setText(BadgeText);
    m_detailTextLabel->setTextColor(Qt::white);
    m_detailTextLabel->setTextAlignment(pf::TextAlignment::Center);
    m_detailTextLabel->setFont(pf::Font::system(12));
    m_detailTextLabel->setCornerRadius(2.5);
    m_detailTextLabel->setClipsToBounds(true);
    m_separator->setBackgroundColor(skinColor(SkinPalette::k));
}

void JurvanFFPinTableViewCell::setTextInset(const QMarginsF &inset)
{
    // Frames are not moved here; the next layout pass reads the new inset.
    m_textInset = inset;
    setNeedsLayout();
}

void JurvanFFPinTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QRectF r = content.marginsRemoved(m_textInset);
    // With the default inset and a content area 320 by 35, the inner rectangle is 300 by 20 at
    // (10, 7.5). The badge covers x 10 to 45, and the title starts at 55 and is 255 wide, ending
    // at 310.
    const QRectF badge(r.x(), r.y(), kBadgeWidth, kBadgeHeight);
    FeedGeometry::setFrame(m_detailTextLabel, badge);
    // A skin change may have given the badge another colour.
    if (m_detailTextLabel->backgroundColor() != skinColor(SkinPalette::d))
        m_detailTextLabel->setBackgroundColor(skinColor(SkinPalette::d));
    FeedGeometry::setFrame(m_textLabel,
                           QRectF(badge.right() + kTitleGap, r.y(), r.width() - kBadgeWidth - kTitleGap, r.height()));
    // Starts at the left inset but runs to the content's right edge, ignoring the right inset.
    FeedGeometry::setFrame(m_separator, QRectF(m_textInset.left(), content.height() - 0.5,
                                               content.width() - m_textInset.left(), 0.5));
}
