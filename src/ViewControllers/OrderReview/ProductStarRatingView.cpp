/*
 * Lays out a caption with a star control beside it and relays the control's changes. The control
 * reports to starsSelectionChanged, which passes the row itself to the delegate, and the delegate
 * then reads rate(). The accessors forward to the control, so no second copy of the rating can
 * drift from it.
 */
#include "ViewControllers/OrderReview/ProductStarRatingView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/OrderReview/ProductStarRatingImages.h"

// The row starts editable with the normal and lit stars; a screen that only shows a review has to
// switch editing off itself.
ProductStarRatingView::ProductStarRatingView(const QRectF &frame, QWidget *parent)
    : JurvanSeparatorView(frame, parent), m_textLabel(new pf::Label(this)), m_starRating(new JurvanStarRating(QRectF(), this))
{
    setBackgroundColor(Qt::white);
    m_textLabel->setFont(pf::Font::boldSystem(13));
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setText(Caption);
    m_starRating->setStarHighlightedImage(ProductStarRatingImages::imageWithStyle(ProductStarRatingImages::Highlighted));
    m_starRating->setStarImage(ProductStarRatingImages::imageWithStyle(ProductStarRatingImages::Normal));
    m_starRating->setMedialMargin(kStarGap);
    m_starRating->setDelegate(this);
    m_starRating->setEditable(true);
}

bool ProductStarRatingView::isEditable() const
{
    return m_starRating->isEditable();
}

void ProductStarRatingView::setEditable(bool editable)
{
    m_starRating->setEditable(editable);
}

double ProductStarRatingView::rate() const
{
    return m_starRating->rate();
}

void ProductStarRatingView::setRate(double rate)
{
    m_starRating->setRate(rate);
}

pf::Image ProductStarRatingView::normalImage() const
{
    return m_starRating->starImage();
}

void ProductStarRatingView::setNormalImage(const pf::Image &image)
{
    m_starRating->setStarImage(image);
}

pf::Image ProductStarRatingView::highlightedImage() const
{
    return m_starRating->starHighlightedImage();
}

void ProductStarRatingView::setHighlightedImage(const pf::Image &image)
{
    m_starRating->setStarHighlightedImage(image);
}

QSizeF ProductStarRatingView::sizeThatFits(const QSizeF &) const
{
    // The proposed size is ignored: the row takes the width of the application frame and a fixed
    // height.
    return QSizeF(pf::Screen::main().applicationFrame().width(), kHeight);
}

void ProductStarRatingView::starsSelectionChanged(StarRatingView *, float)
{
    // The delegate is optional, and the rating passed in is not forwarded.
    if (m_delegate)
        m_delegate->starRatingViewRatingDidChange(this);
}

void ProductStarRatingView::layoutSubviews()
{
    JurvanSeparatorView::layoutSubviews();
    const qreal height = bounds().height();
    // Rounded up, so the frame is never smaller than the text needs.
    const QSizeF caption = PointRounding::up(m_textLabel->sizeThatFits(QSizeF()));
    // Centred vertically: a caption 16 high in a row of 44 starts at (44 - 16) / 2 = 14.
    m_textLabel->setFrame(QRectF(QPointF(kCaptionX, PointRounding::nearest((height - caption.height()) / 2)), caption));
    const QSizeF stars = m_starRating->sizeThatFits(QSizeF());
    // Placed after the caption, whose right edge it needs: a caption 60 wide ends at 20 + 60 = 80,
    // so the stars start at 85.
    m_starRating->setFrame(QRectF(
        QPointF(m_textLabel->frame().right() + kCaptionToStarsGap, PointRounding::nearest((height - stars.height()) / 2)),
        stars));
}
