/*
 * Adds a rating, a title with read-only stars, to a user line that already has an avatar, a name
 * and a time. The base class lays out its own parts first; layoutSubviews then lifts the name and
 * time to the top of the text area and hangs the rating from its bottom. As the two rows are
 * pinned to opposite edges, sizeThatFits has to leave room for both or they would overlap.
 */
#include "ViewControllers/Commerce/ProductReviewUserInfoCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

ProductReviewUserInfoCellView::ProductReviewUserInfoCellView(const QRectF &frame, QWidget *parent)
    : TimestampUserInfoCellView(frame, parent), m_ratingLabel(new pf::Label(contentView())),
      m_starRating(new JurvanStarRating(QRectF(), contentView()))
{
    imageView()->setBorderWidth(kAvatarBorderWidth);
    imageView()->setBorderColor(skinColor(SkinPalette::k0));
    m_ratingLabel->setFont(pf::Font::system(12));
    m_ratingLabel->setTextColor(skinColor(SkinPalette::b));
    m_ratingLabel->setBackgroundColor(Qt::transparent);
    m_starRating->setBackgroundColor(Qt::transparent);
    m_starRating->setEditable(false);
    m_starRating->setUserInteractionEnabled(false);
    m_ratingLabel->setText(RatingTitle);
}

void ProductReviewUserInfoCellView::setRate(double rate)
{
    m_starRating->setRate(rate);
    setNeedsLayout();
}

QSizeF ProductReviewUserInfoCellView::sizeThatFits(const QSizeF &size) const
{
    const QSizeF line = TimestampUserInfoCellView::sizeThatFits(size);
    // 31 points hold the two lines on the phone; the CJK font's taller lines would overlap there.
    const qreal stacked = PointRounding::up(pf::Font::lineHeight(textLabel()->font())) +
                          PointRounding::up(m_ratingLabel->sizeThatFits(QSizeF()).height()) + contentInsets().top() +
                          contentInsets().bottom();
    // The higher of the two wins: a name line of 20, a rating line of 18 and insets of 5 and 5
    // make 48, which replaces a base height of 41.
    return QSizeF(line.width(), std::max(line.height(), stacked));
}

void ProductReviewUserInfoCellView::layoutSubviews()
{
    TimestampUserInfoCellView::layoutSubviews();
    const QRectF texts = textsRect();
    // Only the vertical position changes; the x and the size are those the base layout has just
    // set, so this cannot run before it.
    for (pf::View *label : {static_cast<pf::View *>(textLabel()), static_cast<pf::View *>(detailTextLabel())})
        label->setFrame(QRectF(QPointF(label->frame().x(), texts.top()), label->frame().size()));

    const QSizeF rating = PointRounding::up(m_ratingLabel->sizeThatFits(QSizeF()));
    // Starts at the name's left edge, so it follows the name's frame.
    m_ratingLabel->setFrame(QRectF(QPointF(textLabel()->frame().x(), texts.bottom() - rating.height()), rating));
    const QSizeF stars = m_starRating->sizeThatFits(QSizeF());
    const QRectF label = m_ratingLabel->frame();
    // Centred on the title's height: beside a title that ends at 80 and runs from 30 to 48, stars
    // 12 high are placed at 85, 33.
    m_starRating->setFrame(QRectF(QPointF(label.right() + kStarsGap, label.top() + (label.height() - stars.height()) / 2),
                                  stars));
}
