/*
 * Shows a post's author as an avatar with the name and badge on one line and the time line along
 * the bottom edge. The steps of layoutSubviews depend on each other: the badge is measured first,
 * the name gets the width that leaves, and the badge is then placed against the name's final
 * frame. Setters here only change the subviews' content or colours and do not place anything.
 */
#include "ViewControllers/Forum/Secondhand/JurvanUserBriefsTitleView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <algorithm>

namespace {

constexpr qreal kAvatarSide = 35;
constexpr qreal kAvatarGap = 7;

pf::Label *briefsLabel(pf::View *parent, const QString &colour, const QFont &font)
{
    auto *label = new pf::Label(parent);
    label->setTextColor(skinColor(colour));
    label->setFont(font);
    return label;
}

qreal naturalWidth(const pf::Label *label)
{
    return FeedGeometry::ceilPoint(label->sizeThatFits(QSizeF(0, 0)).width());
}

} // namespace

JurvanUserBriefsTitleView::JurvanUserBriefsTitleView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    // The ring has no field of its own. ringView() finds it as the picture's superview, so the
    // picture must stay its direct child.
    auto *ring = new pf::View(this);
    ring->setBackgroundColor(skinColor(SkinPalette::k));
    m_imageView = new pf::ImageView(ring);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_textLabel = briefsLabel(this, SkinPalette::a, pf::Font::boldSystem(14));
    m_tagLabel = new JurvanTagLabel(QRectF(), this);
    // The badge paints its own rounded fill and its text stays inside it: a clip to the corners
    // would draw it through an offscreen pass on every frame, for the same pixels.
    m_tagLabel->setClipsToBounds(false);
    m_detailTextLabel = briefsLabel(this, SkinPalette::b, pf::Font::system(10));
    pf::View::setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
}

pf::View *JurvanUserBriefsTitleView::ringView() const
{
    return m_imageView->superview();
}

void JurvanUserBriefsTitleView::setImageId(const QString &imageId)
{
    if (imageId.isEmpty()) {
        // Without an id the placeholder replaces the picture of whichever author the row showed
        // before.
        m_imageView->setImage(UIImageViewExtensions::defaultPlaceholder());
        return;
    }
    UIImageViewExtensions::setImage(m_imageView, imageId, kAvatarSide, kAvatarSide);
}

QSizeF JurvanUserBriefsTitleView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = size.width() > 0 ? size.width() : FeedScreenMetrics::screenWidth();
    const qreal texts = std::max(naturalWidth(m_textLabel), naturalWidth(m_detailTextLabel));
    return QSizeF(std::min(w, kTextLeft + texts), kHeight);
}

void JurvanUserBriefsTitleView::layoutSubviews()
{
    const qreal w = bounds().width();
    pf::View *ring = ringView();
    const QRectF ringFrame(0, 0, kAvatarSide, kAvatarSide);
    // Ring and picture are set up only when the ring's frame differs, so later layout passes skip
    // this work.
    if (ring->frame() != ringFrame) {
        ring->setFrame(ringFrame);
        // The ring paints its own round fill and the picture rounds itself: clipping the ring
        // would draw both through an offscreen pass on every frame, for the same pixels.
        ring->setCornerRadius(ringFrame.width() / 2);
        // Half a point off each side leaves a picture of 34 points with a radius of 17, and the
        // ring's fill shows around it as the hairline.
        m_imageView->setFrame(ring->bounds().adjusted(0.5, 0.5, -0.5, -0.5));
        m_imageView->setCornerRadius(m_imageView->frame().width() / 2);
        m_imageView->setClipsToBounds(true);
    }

    // The badge comes before the name because its width is taken from the name's room. Without a
    // text it counts as 0 by 0.
    QSizeF tag(0, 0);
    if (!m_tagLabel->text().isEmpty()) {
        m_tagLabel->sizeToFit();
        tag = m_tagLabel->frame().size();
    }

    // This height is reserved even when the time line is empty, so the name stays at the same
    // place either way.
    const qreal timeLine = FeedGeometry::ceilPoint(pf::Font::lineHeight(m_detailTextLabel->font()));
    qreal nameHeight = 0;
    if (!m_textLabel->text().isEmpty()) {
        // In a row 300 wide with a badge of 30, the name may take 300 - 35 - 7 - 5 - 30 = 223
        // points. A name cut to 223 ends at 265, and the badge runs from 270 to 300.
        const qreal available = w - kAvatarSide - kAvatarGap - kTagGap - tag.width();
        const QSizeF fitted = m_textLabel->sizeThatFits(QSizeF(available, bounds().height()));
        const qreal width = std::min(FeedGeometry::ceilPoint(available), FeedGeometry::ceilPoint(fitted.width()));
        nameHeight = FeedGeometry::ceilPoint(fitted.height());
        FeedGeometry::setFrame(m_textLabel, QRectF(kTextLeft, kHeight - timeLine - nameHeight, width, nameHeight));
    } else {
        FeedGeometry::setFrame(m_textLabel, QRectF());
    }

    const QRectF name = m_textLabel->frame();
    // Centres the badge on the name's height: beside a name 17 high, a badge 13 high starts 2
    // points below the name's top.
    FeedGeometry::setFrame(m_tagLabel, QRectF(name.right() + kTagGap, name.y() + (nameHeight - tag.height()) / 2,
                                              tag.width(), tag.height()));

    if (!m_detailTextLabel->text().isEmpty())
        FeedGeometry::setFrame(m_detailTextLabel, QRectF(kTextLeft, kHeight - timeLine, w - kTextLeft, timeLine));
    else
        FeedGeometry::setFrame(m_detailTextLabel, QRectF());
}

// Only the row and its two text labels take the colour; the ring and the badge are left with their
// own fills.
void JurvanUserBriefsTitleView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
    m_detailTextLabel->setBackgroundColor(color);
}
