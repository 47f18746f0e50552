/*
 * Lays out one comment as a row with the name on the left and the text or a voice bubble on the
 * right. setComment() just stores the comment; fitToWidth() does the visible work, so it has to be
 * called after each change of comment or width. It places the name at the top, then a voice or
 * text layout fills the rest, moves the name vertically and gives the row height.
 */
#include "ViewControllers/Secondhand/CommentsPreviewCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringEmoticon.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/FeedCommon/FeedGeometry.h"
#include "ViewControllers/FeedCommon/FeedScreenMetrics.h"

#include <limits>

namespace {

constexpr qreal kMinimumRowHeight = 20;

RLBEmojiLabel *previewRowLabel(pf::View *row, const QString &colour, const QFont &font)
{
    auto *label = new RLBEmojiLabel(QRectF(), row);
    label->setBackgroundColor(row->backgroundColor());
    label->setTextColor(skinColor(colour));
    label->setFont(font);
    label->setEmojiWidth(CommentsPreviewCell::kEmoticonSide);
    label->setEmojiHeight(CommentsPreviewCell::kEmoticonSide);
    label->setEmoticons({QStringLiteral("0")});
    return label;
}

// Gives the starting frame some height: the default empty frame becomes 20 high. Heights from
// fitToWidth() are not raised to this minimum.
QRectF atLeastMinimumHeight(QRectF frame)
{
    if (frame.height() < kMinimumRowHeight)
        frame.setHeight(kMinimumRowHeight);
    return frame;
}

} // namespace

CommentsPreviewCell::CommentsPreviewCell(const QRectF &frame, QWidget *parent)
    : pf::View(atLeastMinimumHeight(frame), parent)
{
    // Set before the labels are built, because previewRowLabel() copies the row's colour into
    // them.
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    m_textLabel = previewRowLabel(this, SkinPalette::c, pf::Font::boldSystem(15));
    m_textLabel->setNumberOfLines(1);
    m_emojiLabel = previewRowLabel(this, SkinPalette::a, pf::Font::system(15));
    m_emojiLabel->setNumberOfLines(0);
}

void CommentsPreviewCell::setComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // The first test covers the same object and null on both sides; two different objects are
    // compared by value.
    if (comment == m_comment || (comment && m_comment && *comment == *m_comment))
        return;
    m_comment = comment;
}

QSizeF CommentsPreviewCell::fitToWidth(qreal width)
{
    if (!m_comment)
        return QSizeF(0, 0);
    const qreal w = width > 0 ? width : FeedScreenMetrics::screenWidth();
    const QFont nameFont = m_textLabel->font();
    QString name = QStringLiteral("%1: ").arg(m_comment->commentUserName);
    const QSizeF nameSize = NSStringMySizeWithFont::mySizeWithFont(name, nameFont);
    qreal nameWidth = FeedGeometry::ceilPoint(nameSize.width());
    const qreal nameHeight = FeedGeometry::ceilPoint(nameSize.height());
    // A name measuring 180 is cut to fit 150 and the label gets exactly 150; one measuring 80
    // keeps its 80, which leaves more room for the comment.
    if (nameWidth > kMaxNameWidth) {
        name = NSStringEmoticon::stringByTruncatingForFont(name, nameFont, kMaxNameWidth, kEmoticonSide);
        // The cut can take the colon with it, so the separator is put back.
        if (!name.contains(QLatin1Char(':')))
            name += QStringLiteral(": ");
        nameWidth = kMaxNameWidth;
    }
    m_textLabel->setText(name);
    // A provisional position: both layouts read this frame back and change only its y once they
    // know the row height.
    FeedGeometry::setFrame(m_textLabel, QRectF(0, 0, nameWidth, nameHeight));

    // A row keeps one bubble, that of the comment it was last measured for.
    while (pf::View *bubble = viewWithTag(kAudioViewTag)) {
        // Taking the bubble out of the row is what ends the loop, since deleteLater() alone would
        // leave it to be found again.
        bubble->removeFromSuperview();
        bubble->deleteLater();
    }
    const qreal height = m_comment->isAudio ? layOutVoice(nameWidth, nameHeight)
                                            : layOutText(w, nameWidth, nameHeight);
    return QSizeF(w, height);
}

qreal CommentsPreviewCell::layOutVoice(qreal nameWidth, qreal nameHeight)
{
    // The row may have shown a text comment before.
    m_emojiLabel->setHidden(true);
    const QSizeF bubbleSize = AudioPlayView::fixedSize();
    auto *bubble = new AudioPlayView(QRectF(QPointF(nameWidth, 0), bubbleSize), m_comment->commentId,
                                     m_comment->duration, m_comment->commentLikesCount, this);
    bubble->setTag(kAudioViewTag);
    const QRectF name = m_textLabel->frame();
    // Centres the name on the bubble: with a bubble 25 high and a name 18 high, y is 3.5.
    FeedGeometry::setFrame(m_textLabel, QRectF(name.x(), (bubbleSize.height() - nameHeight) / 2, name.width(),
                                               name.height()));
    return bubbleSize.height();
}

qreal CommentsPreviewCell::layOutText(qreal width, qreal nameWidth, qreal nameHeight)
{
    const qreal room = width - nameWidth;
    // The label first gets its width with no height; its real height is known only after the text
    // has been cut and measured.
    FeedGeometry::setFrame(m_emojiLabel, QRectF(nameWidth, 0, room, 0));
    m_emojiLabel->setPreferredMaxLayoutWidth(room);
    m_emojiLabel->setText(
        NSStringEmoticon::stringByTruncatingForFont(m_comment->commentText, m_emojiLabel->font(), room, kEmoticonSide));
    const QSizeF text = m_emojiLabel->sizeThatFits(QSizeF(room, std::numeric_limits<qreal>::max()));
    FeedGeometry::setFrame(m_emojiLabel, QRectF(QPointF(nameWidth, 0), text));
    m_emojiLabel->setHidden(false);
    const QRectF name = m_textLabel->frame();
    // Lines up the bottom edges of name and text: text 20 high and a name 18 high put the name at
    // y 2.
    FeedGeometry::setFrame(m_textLabel, QRectF(name.x(), text.height() - nameHeight, name.width(), name.height()));
    return text.height();
}
