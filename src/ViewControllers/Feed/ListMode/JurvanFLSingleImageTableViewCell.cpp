/*
 * Arranges a picture on one side of the row with title and time beside it and the note underneath.
 * setDirection only records the side and requests a layout; layoutSubviews then picks the matching
 * arrangement. Both arrangements go through placeImage, which also positions the note.
 */
#include "ViewControllers/Feed/ListMode/JurvanFLSingleImageTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListTimeView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

JurvanFLSingleImageTableViewCell::JurvanFLSingleImageTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFeedsListTableViewCell(reuseIdentifier, parent), m_strokeView(new pf::View)
{
    m_strokeView->setBackgroundColor(skinColor(SkinPalette::k));
    // The stroke view lies directly behind the picture, so its colour shows only where the picture
    // leaves an edge free.
    contentView()->insertSubviewBelow(m_strokeView, imageView());
}

void JurvanFLSingleImageTableViewCell::setDirection(quint32 direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    setNeedsLayout();
}

void JurvanFLSingleImageTableViewCell::layoutSubviews()
{
    // The base layout runs first so that the frames set here are the final ones. A direction that
    // is neither Left nor Right gets the base layout alone.
    JurvanFeedsListTableViewCell::layoutSubviews();
    if (m_direction == Left)
        layoutSubviewsLeft();
    else if (m_direction == Right)
        layoutSubviewsRight();
}

void JurvanFLSingleImageTableViewCell::placeImage(const QRectF &imageRect)
{
    FeedGeometry::setFrame(m_strokeView, imageRect);
    // Half a point less on each side leaves the stroke view visible as a thin frame: a 50 x 50.5
    // area holds a picture of 49 x 49.5.
    FeedGeometry::setFrame(imageView(), imageRect.adjusted(0.5, 0.5, -0.5, -0.5));
    layoutNote(imageRect.bottom());
}

void JurvanFLSingleImageTableViewCell::layoutSubviewsLeft()
{
    const QRectF content = contentFrame();
    const QRectF image(content.topLeft(), kLeftImageSize);
    placeImage(image);
    const qreal textX = image.right() + kImageGap;
    layoutTitle(textX, image.top(), content.width() - image.right() - kImageGap, true);
    // The time row ends level with the picture. With content at (10, 10) the picture ends at 60.5,
    // so the row starts at x 70 and y 46.5. A cell without height gets an empty frame.
    FeedGeometry::setFrame(timeView(), bounds().height() > 0
                                           ? QRectF(textX, image.bottom() - kTimeRowHeight,
                                                    content.width() - image.width() - kImageGap, kTimeRowHeight)
                                           : QRectF());
}

void JurvanFLSingleImageTableViewCell::layoutSubviewsRight()
{
    const QRectF content = contentFrame();
    const QRectF image(content.right() - kRightImageSize.width(), content.y(), kRightImageSize.width(),
                       kRightImageSize.height());
    placeImage(image);
    layoutTitle(content.x(), image.top() - 2.5, content.width() - image.width() - kImageGap, true);
    if (bounds().height() > 0) {
        // Here the time row shrinks to its measured size instead of filling the width, so its
        // contents stay together.
        const QSizeF row = timeView()->sizeThatFits(QSizeF(timeView()->frame().width(), 0));
        // Title and time reach 2.5 points beyond the picture's top and bottom. For a picture from
        // y 10 to 60 and a time row 14 high, the title starts at 7.5 and the time row at 48.5.
        FeedGeometry::setFrame(timeView(), QRectF(content.x(), image.bottom() - row.height() + 2.5, row.width(), row.height()));
    } else {
        FeedGeometry::setFrame(timeView(), QRectF());
    }
}
