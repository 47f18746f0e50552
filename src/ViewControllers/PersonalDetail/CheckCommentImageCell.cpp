/*
 * Adds a strip of pictures under a comment's text and sizes the row for it. setMessage() gives the
 * message to the base cell and then to the strip. A tap in the strip comes back through
 * textImageContentView() and goes on to this cell's delegate with the same index.
 */
#include "ViewControllers/PersonalDetail/CheckCommentImageCell.h"

#include "Core/Model/JurvanNewMessage.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"

#include <cmath>

namespace {

constexpr qreal kStripRightMargin = 70;
constexpr qreal kNoImagesExtra = 45;
// Text top 40, strip gap 10 and 5 below. A 20-point text with pictures 250 and 125 high gives 20 +
// 55 + 255 + 130 = 460.
constexpr qreal kImagesExtra = 55;

} // namespace

CheckCommentImageCell::CheckCommentImageCell(const QString &reuseIdentifier, QWidget *parent)
    : CheckCommentCell(reuseIdentifier, parent), m_imageContentView(new CheckCommentImageView(contentView()))
{
    m_imageContentView->setDelegate(this);
    m_imageContentView->setUserInteractionEnabled(true);
    m_imageContentView->setClipsToBounds(true);
}

void CheckCommentImageCell::setMessage(const JurvanNewMessage &message)
{
    CheckCommentCell::setMessage(message);
    m_imageContentView->setNewMessage(message);
}

// Each picture counts its gap, the last one too.
qreal CheckCommentImageCell::heightWithMessage(const JurvanNewMessage &message)
{
    const qreal text = textHeight(message.msg);
    const QStringList imageIds = message.imageIds.value_or(QStringList());
    if (imageIds.isEmpty())
        return text + kNoImagesExtra;
    qreal images = 0;
    for (const QString &imageId : imageIds)
        images += CheckCommentImageView::imageHeight(imageId) + CheckCommentImageView::kImageGap;
    return text + kImagesExtra + images;
}

void CheckCommentImageCell::textImageContentView(CheckCommentImageView *, qint32 index)
{
    if (m_delegate)
        m_delegate->checkCommentImageCell(this, index);
}

void CheckCommentImageCell::layoutSubviews()
{
    // Must run first: it gives the text label the frame whose bottom edge the strip hangs from.
    CheckCommentCell::layoutSubviews();
    // A 320-point cell leaves 250, the width of a picture.
    const QSizeF strip = m_imageContentView->sizeThatFits(QSizeF(bounds().width() - kStripRightMargin, 0));
    m_imageContentView->setFrame(QRectF(QPointF(kTextLeft, textLabel()->frame().bottom() + kStripGap), strip));
}
