/*
 * Fills the body of a comment cell with a play bubble and, when the comment quotes another, the
 * quote under it. The base class calls setCommentContent once the record is stored, then asks
 * bodyHeight when measuring and layoutBody when placing. Both use quoteSize and the same gap, so a
 * change to one must be made in the other.
 */
#include "ViewControllers/Forum/ForumDetail/AudioCommentCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/Forum/ForumDetail/RepliedCommentView.h"

#include <cmath>

namespace {

constexpr qreal kQuoteGap = 10;
constexpr qreal kQuoteHeightLimit = 200;

} // namespace

AudioCommentCell::AudioCommentCell(const QString &reuseIdentifier, QWidget *parent)
    : CommentWithReplyTableViewCell(reuseIdentifier, parent),
      m_audioPlayView(new AudioPlayView(QRectF(QPointF(), AudioPlayView::fixedSize()), QString(), 0, 0))
{
    contentView()->addSubview(m_audioPlayView);
}

void AudioCommentCell::setCommentContent()
{
    // A reused cell may still be playing the previous comment's clip, so playback ends before the
    // length and name change.
    m_audioPlayView->stop();
    m_audioPlayView->setDuration(comment()->duration);
    m_audioPlayView->setAudioName(comment()->commentId);
    RepliedCommentView::showQuoteOf(*comment(), m_referenceView, contentView());
}

void AudioCommentCell::setToShopCommentStyle()
{
    // The style can be asked for before the cell has been given a comment.
    if (comment())
        RepliedCommentView::useShopStyle(*comment(), m_referenceView);
}

QSizeF AudioCommentCell::quoteSize(qreal rowWidth) const
{
    // Call this only after isShown has accepted the view, because the pointer starts out null.
    return m_referenceView->sizeThatFits(QSizeF(bodyWidth(rowWidth), kQuoteHeightLimit));
}

std::optional<qreal> AudioCommentCell::bodyHeight(qreal rowWidth) const
{
    qreal height = AudioPlayView::fixedSize().height();
    // A quote 60.4 high adds 10 + 61, rounded up so that the row is not shorter than its content.
    if (RepliedCommentView::isShown(m_referenceView))
        height += kQuoteGap + std::ceil(quoteSize(rowWidth).height());
    return height;
}

std::optional<qreal> AudioCommentCell::layoutBody(qreal top, qreal rowWidth)
{
    m_audioPlayView->setFrame(QRectF(QPointF(kBodyLeft, top), AudioPlayView::fixedSize()));
    qreal bottom = m_audioPlayView->frame().bottom();
    if (RepliedCommentView::isShown(m_referenceView)) {
        m_referenceView->setFrame(QRectF(QPointF(kBodyLeft, bottom + kQuoteGap), quoteSize(rowWidth)));
        bottom = m_referenceView->frame().bottom();
    }
    // The base class hangs the reply button from this bottom edge.
    return bottom;
}
