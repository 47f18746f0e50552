/*
 * Lays out one comment as a preview row: the commenter's name in bold, then either cut text with
 * emoticons or a voice bubble. The owner calls setComment and then fitToWidth, which does the
 * layout and returns the size taken. Measuring is costly, so its result, a Shape, is kept in a
 * cache shared between cells, and labels are only given a text when it differs. The bubble is
 * reused from one voice comment to the next where possible.
 */
#include "ViewControllers/Forum/Secondhand/CommentsPreviewCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringEmoticon.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <QStringList>
#include <QVariant>

#include <limits>

// Lets a Shape travel in a QVariant, which is how shapeFor stores it in the cache and reads it
// back.
Q_DECLARE_METATYPE(CommentsPreviewCell::Shape)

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

void setHiddenIfChanged(pf::View *view, bool hidden)
{
    if (view->isHidden() != hidden)
        view->setHidden(hidden);
}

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
    // Has to come before the labels are made, since previewRowLabel copies the row's background
    // colour.
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    m_textLabel = previewRowLabel(this, SkinPalette::c, pf::Font::boldSystem(15));
    m_textLabel->setNumberOfLines(1);
    m_emojiLabel = previewRowLabel(this, SkinPalette::a, pf::Font::system(15));
    m_emojiLabel->setNumberOfLines(0);
}

void CommentsPreviewCell::setComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // An equal comment in another object counts as the same one. Setting a comment lays nothing
    // out; fitToWidth has to follow.
    if (comment == m_comment || (comment && m_comment && *comment == *m_comment))
        return;
    m_comment = comment;
}

QSizeF CommentsPreviewCell::fitToWidth(qreal width)
{
    // Without a comment the views are left untouched and the row takes no room.
    if (!m_comment)
        return QSizeF(0, 0);
    // A width of zero or less stands for the full screen width.
    const qreal w = width > 0 ? width : FeedScreenMetrics::screenWidth();
    const Shape shape = shapeFor(w);
    if (m_textLabel->originText() != shape.name)
        m_textLabel->setText(shape.name);
    // The position is provisional, as both layouts below move the name vertically. The width is
    // final, and showBubble reads it from this frame to place the bubble.
    FeedGeometry::setFrame(m_textLabel, QRectF(QPointF(0, 0), shape.nameSize));
    const qreal height = m_comment->isAudio ? layOutVoice(shape) : layOutText(shape, w);
    return QSizeF(w, height);
}

AudioPlayView *CommentsPreviewCell::bubble() const
{
    // A bubble kept hidden for reuse is reported as none.
    return m_bubble && !m_bubble->isHidden() ? m_bubble : nullptr;
}

// Kept under what shapes the row, so that a card showing the row it was measured for (or an equal
// one) finds the texts the measure made.
CommentsPreviewCell::Shape CommentsPreviewCell::shapeFor(qreal width)
{
    const JurvanAudioComment &comment = *m_comment;
    // The separator keeps neighbouring fields apart: name "ab" with text "c" must not share a key
    // with "a" and "bc". A voice comment's text is left out because measure does not use it.
    const QString key = pf::Digest::md5Hex(QStringList{QStringLiteral("CommentsPreviewCell"), QString::number(width),
                                                       QString::number(int(comment.isAudio)), comment.commentUserName,
                                                       comment.isAudio ? QString() : comment.commentText}
                                               .join(QChar(0x1f)));
    const QVariant kept = JurvanCellHelper::cacheObjectForKey(key);
    // A missing entry does not convert to a Shape, so it falls through to measuring.
    if (kept.canConvert<Shape>())
        return kept.value<Shape>();
    const Shape made = measure(width);
    JurvanCellHelper::setCacheObject(QVariant::fromValue(made), key);
    return made;
}

CommentsPreviewCell::Shape CommentsPreviewCell::measure(qreal width)
{
    Shape shape;
    const QFont nameFont = m_textLabel->font();
    shape.name = QStringLiteral("%1: ").arg(m_comment->commentUserName);
    const QSizeF nameSize = NSStringMySizeWithFont::mySizeWithFont(shape.name, nameFont);
    shape.nameSize = QSizeF(FeedGeometry::ceilPoint(nameSize.width()), FeedGeometry::ceilPoint(nameSize.height()));
    // A name that is too wide is cut, which can cost it the colon, so that is put back. The box is
    // then exactly kMaxNameWidth wide, whatever the cut text measures.
    if (shape.nameSize.width() > kMaxNameWidth) {
        shape.name = NSStringEmoticon::stringByTruncatingForFont(shape.name, nameFont, kMaxNameWidth, kEmoticonSide);
        if (!shape.name.contains(QLatin1Char(':')))
            shape.name += QStringLiteral(": ");
        shape.nameSize.setWidth(kMaxNameWidth);
    }
    // Voice rows need only the name; line and lineSize keep their defaults.
    if (m_comment->isAudio)
        return shape;
    // The line's size is what the label makes of the cut text at the room left.
    const qreal room = width - shape.nameSize.width();
    shape.line = NSStringEmoticon::stringByTruncatingForFont(m_comment->commentText, m_emojiLabel->font(), room,
                                                             kEmoticonSide);
    // Measures with the real label, which is left holding the text and width. layOutText then
    // finds both in place and need not set them again. With a width of 300 and a name of 60, the
    // room is 240.
    FeedGeometry::setFrame(m_emojiLabel, QRectF(shape.nameSize.width(), 0, room, 0));
    m_emojiLabel->setPreferredMaxLayoutWidth(room);
    m_emojiLabel->setText(shape.line);
    shape.lineSize = m_emojiLabel->sizeThatFits(QSizeF(room, std::numeric_limits<qreal>::max()));
    return shape;
}

qreal CommentsPreviewCell::layOutVoice(const Shape &shape)
{
    setHiddenIfChanged(m_emojiLabel, true);
    // Comes before the name is centred, and takes its horizontal place from the name's width.
    showBubble();
    const qreal height = AudioPlayView::fixedSize().height();
    // Centres the name on the bubble: heights of 30 and 18 would put it at y 6.
    FeedGeometry::setFrame(m_textLabel, QRectF(QPointF(0, (height - shape.nameSize.height()) / 2), shape.nameSize));
    return height;
}

qreal CommentsPreviewCell::layOutText(const Shape &shape, qreal width)
{
    hideBubble();
    const qreal room = width - shape.nameSize.width();
    // True when the shape came from the cache and this label last held something else; after a
    // fresh measure it is skipped.
    if (m_emojiLabel->originText() != shape.line || m_emojiLabel->preferredMaxLayoutWidth() != room) {
        FeedGeometry::setFrame(m_emojiLabel, QRectF(shape.nameSize.width(), 0, room, 0));
        m_emojiLabel->setPreferredMaxLayoutWidth(room);
        m_emojiLabel->setText(shape.line);
    }
    FeedGeometry::setFrame(m_emojiLabel, QRectF(QPointF(shape.nameSize.width(), 0), shape.lineSize));
    setHiddenIfChanged(m_emojiLabel, false);
    // The name sits level with the bottom of the text: a text 40 high and a name 18 high put it at
    // y 22.
    FeedGeometry::setFrame(m_textLabel, QRectF(QPointF(0, shape.lineSize.height() - shape.nameSize.height()),
                                               shape.nameSize));
    return shape.lineSize.height();
}

// A bubble shows its like count from birth: one of another count is made anew; one of the same
// count takes the clip, unless it is playing its own.
void CommentsPreviewCell::showBubble()
{
    const JurvanAudioComment &comment = *m_comment;
    const bool reusable = m_bubble && m_bubbleLikes == comment.commentLikesCount
        && (m_bubble->audioName() == comment.commentId || !m_bubble->isPlaying());
    if (!reusable) {
        removeBubble();
        m_bubble = new AudioPlayView(QRectF(), comment.commentId, comment.duration, comment.commentLikesCount, this);
        m_bubble->setTag(kAudioViewTag);
        m_bubbleLikes = comment.commentLikesCount;
    }
    // Set only when different, so a bubble already playing this very comment is not disturbed.
    if (m_bubble->audioName() != comment.commentId)
        m_bubble->setAudioName(comment.commentId);
    if (m_bubble->duration() != comment.duration)
        m_bubble->setDuration(comment.duration);
    FeedGeometry::setFrame(m_bubble, QRectF(QPointF(m_textLabel->frame().width(), 0), AudioPlayView::fixedSize()));
    setHiddenIfChanged(m_bubble, false);
}

// The bubble waits hidden for the row's next voice comment; a playing one goes, and its clip stops.
void CommentsPreviewCell::hideBubble()
{
    if (m_bubble && m_bubble->isPlaying())
        removeBubble();
    else if (m_bubble)
        setHiddenIfChanged(m_bubble, true);
}

void CommentsPreviewCell::removeBubble()
{
    if (!m_bubble)
        return;
    m_bubble->removeFromSuperview();
    // Deletion waits for the event loop, while the pointer is cleared at once, so showBubble can
    // make a new bubble straight away.
    m_bubble->deleteLater();
    m_bubble = nullptr;
}
