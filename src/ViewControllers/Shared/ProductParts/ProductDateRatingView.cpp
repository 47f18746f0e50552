/*
 * Lays out two lines of a title and its value: the time as text, the rating as stars. setRate
 * fills the values and asks for a new layout; layoutSubviews pins the first line to the top of the
 * content and the second to its bottom. sizeThatFits adds up the same rounded title heights, so
 * the two lines fit the height it answers.
 */
#include "ViewControllers/Shared/ProductParts/ProductDateRatingView.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

ProductDateRatingView::ProductDateRatingView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_ratingLabel(new pf::Label(contentView())),
      m_starRating(new JurvanStarRating(QRectF(), contentView()))
{
    textLabel()->setFont(pf::Font::system(12));
    textLabel()->setTextColor(skinColor(SkinPalette::b));
    detailTextLabel()->setFont(textLabel()->font());
    detailTextLabel()->setTextColor(skinColor(SkinPalette::c));
    m_ratingLabel->setFont(pf::Font::system(12));
    m_ratingLabel->setTextColor(skinColor(SkinPalette::b));
    // The stars only show a rating here; the user can't change it.
    m_starRating->setEditable(false);
    // The titles never change, so the height is known before the first fill.
    textLabel()->setText(DateTitle);
    m_ratingLabel->setText(RatingTitle);
}

void ProductDateRatingView::setRate(double rate, const QDateTime &date)
{
    detailTextLabel()->setText(UtilHelper::getArticleIntervalString(date));
    m_starRating->setRate(rate);
    // The time's width follows its text, so the frames have to be worked out again.
    setNeedsLayout();
}

void ProductDateRatingView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    // Rounded up, as a frame smaller than the measured text could cut it off.
    const QSizeF title = PointRounding::up(textLabel()->sizeThatFits(QSizeF()));
    textLabel()->setFrame(QRectF(content.topLeft(), title));
    // The title's trailing space is the gap before the time.
    const QSizeF time = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF()));
    detailTextLabel()->setFrame(QRectF(QPointF(textLabel()->frame().right(), content.top()), time));

    const QSizeF rating = PointRounding::up(m_ratingLabel->sizeThatFits(QSizeF()));
    // Placed from the bottom up, so spare height falls between the two lines.
    m_ratingLabel->setFrame(QRectF(QPointF(content.left(), content.bottom() - rating.height()), rating));
    const QSizeF stars = m_starRating->sizeThatFits(QSizeF());
    const QRectF label = m_ratingLabel->frame();
    // Centred on the rating label, then raised by one point: a label at 30 with height 16 and
    // stars of height 12 give 30 + 2 - 1 = 31.
    const qreal starsTop = label.top() + PointRounding::nearest((label.height() - stars.height()) / 2) - 1;
    m_starRating->setFrame(QRectF(QPointF(label.right(), starsTop), stars));
}

QSizeF ProductDateRatingView::sizeThatFits(const QSizeF &) const
{
    const qreal width = fittingWidth(0);
    // Only the two titles count for the height. The time shares the title's font, and the stars
    // are placed against the rating label.
    const qreal title = PointRounding::up(textLabel()->sizeThatFits(QSizeF()).height());
    const qreal rating = PointRounding::up(m_ratingLabel->sizeThatFits(QSizeF()).height());
    return QSizeF(width, title + betweenTextLabelsGap() + rating + contentInsets().top() + contentInsets().bottom());
}
