/*
 * Places title, picture strip, time row and note one below the other. Each position comes from the
 * frame set just before it, so the order of the steps in layoutSubviews matters.
 */
#include "ViewControllers/Feed/ListMode/JurvanFLMultiImageTableViewCell.h"

#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListMultiImageView.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListTimeView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

JurvanFLMultiImageTableViewCell::JurvanFLMultiImageTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFeedsListTableViewCell(reuseIdentifier, parent),
      m_multiImageView(new JurvanFeedsListMultiImageView(QPointF(), contentView()))
{
}

void JurvanFLMultiImageTableViewCell::layoutSubviews()
{
    JurvanFeedsListTableViewCell::layoutSubviews();
    const QRectF content = contentFrame();
    // This row shows its pictures in the strip, so the inherited single image view is collapsed to
    // an empty frame.
    FeedGeometry::setFrame(imageView(), QRectF());
    const qreal titleBottom = layoutTitle(content.x(), content.y(), content.width());
    const bool hasHeight = bounds().height() > 0;
    // The gap is added only if the title took up space. With content starting at y 10 and a title
    // ending at 30, the pictures span 36 to 101 and the time row 107 to 121.
    const qreal rowTop = titleBottom > content.y() ? titleBottom + kTitleGap : content.y();
    FeedGeometry::setFrame(m_multiImageView,
                           hasHeight ? QRectF(QPointF(content.x(), rowTop), JurvanFeedsListMultiImageView::size()) : QRectF());
    FeedGeometry::setFrame(timeView(), hasHeight ? QRectF(content.x(), m_multiImageView->frame().bottom() + kTitleGap,
                                                          content.width(), kTimeRowHeight)
                                                 : QRectF());
    layoutNote(timeView()->frame().bottom());
}
