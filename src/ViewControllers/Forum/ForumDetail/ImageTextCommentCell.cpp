/*
 * Puts an ImageCommentContentView into the comment cell as its body and hands it the cell's
 * comment, its width and its picture taps. Measuring and placing ask the body for its size in the
 * same way, so the height reported for a row agrees with what is laid out in it.
 */
#include "ViewControllers/Forum/ForumDetail/ImageTextCommentCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentView.h"

#include <limits>

ImageTextCommentCell::ImageTextCommentCell(const QString &reuseIdentifier, QWidget *parent)
    : CommentWithReplyTableViewCell(reuseIdentifier, parent), m_commentContentView(new ImageCommentContentView(contentView()))
{
    m_commentContentView->setDelegate(this);
}

void ImageTextCommentCell::setCommentContent()
{
    // Needs comment() to be set by now, as it is dereferenced here; setToShopCommentStyle may come
    // earlier and then does nothing.
    m_commentContentView->setComment(*comment());
}

void ImageTextCommentCell::setToShopCommentStyle()
{
    if (comment())
        m_commentContentView->setReferencedToCommentWithUserName(*comment());
}

void ImageTextCommentCell::textImageContentViewDidTapImageAtIndex(ImageCommentContentView *, int index)
{
    if (CommentWithReplyTableViewCellDelegate *cellDelegate = delegate())
        cellDelegate->commentListCellDidTapImageAtIndex(this, index);
}

std::optional<qreal> ImageTextCommentCell::bodyHeight(qreal rowWidth) const
{
    return m_commentContentView->sizeThatFits(QSizeF(bodyWidth(rowWidth), std::numeric_limits<qreal>::max())).height();
}

std::optional<qreal> ImageTextCommentCell::layoutBody(qreal top, qreal rowWidth)
{
    const QSizeF size = m_commentContentView->sizeThatFits(QSizeF(bodyWidth(rowWidth), std::numeric_limits<qreal>::max()));
    m_commentContentView->setFrame(QRectF(QPointF(kBodyLeft, top), size));
    // The bottom edge tells the caller where the body ended: a top of 40 and a body 120 high give
    // 160.
    return m_commentContentView->frame().bottom();
}
