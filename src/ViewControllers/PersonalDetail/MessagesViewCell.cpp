/*
 * Builds, fills and measures two kinds of row: a comment or answer with its avatar, and a post's
 * like count with its excerpt. The constructor picks the views once; a setter then stores the
 * record, notes in m_shown what is displayed, fills the labels and asks for layout, and
 * layoutSubviews places the views by m_shown. The static height functions work from records alone,
 * before any cell exists, so they share constants and text helpers with the layout functions. A
 * gap, font size or width changed on one side has to change on the other, or rows clip their
 * content or leave a hole.
 */
#include "ViewControllers/PersonalDetail/MessagesViewCell.h"

#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/GraphemeBoundaries.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Comments/CommentAvatar.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/PersonalDetail/MessageRowText.h"

namespace {

constexpr qreal kTextLeft = 55;
constexpr qreal kRightGap = 8;
constexpr qreal kTop = 15;
constexpr qreal kGap = 10;
constexpr qreal kDateRoom = 100;
constexpr qreal kSourceRightGap = 25;
constexpr qreal kAvatarLeft = 10;
constexpr qreal kAvatarSide = 35;
constexpr qreal kRingWidth = 0.5;
constexpr qreal kMessageEmoticonSide = 20;
constexpr qreal kNameSize = 15;
constexpr qreal kDateSize = 12;
constexpr qreal kSourceSize = 13;
constexpr qreal kLikeLeft = 10;
constexpr qreal kLikeTop = 12;
constexpr qreal kLikeDateGap = 7;
constexpr qreal kLikeBottom = 9;
constexpr int kLikeExcerptLines = 3;

using Text = MessageRowText;

// With an app width of 320 this gives 320 - 55 - 8 = 257. The measuring label and the label in the
// row both take it, so both wrap the text at the same places.
qreal commentTextWidth()
{
    return MessagesViewCell::appWidth() - kTextLeft - kRightGap;
}

// The top of a comment's text (or voice bubble) under the name line.
qreal commentContentTop()
{
    return kTop + Text::lineHeight(kNameSize) + kGap;
}

// One label measures every comment text; the rows shown take the layouts it leaves in the
// shared rich-text cache.
RLBEmojiLabel *measuringCommentLabel()
{
    // Made on first use and kept for the life of the process. It comes from emojiLabelDefault, as
    // the label in a row does, so font and emoticon size agree between measuring and drawing.
    static RLBEmojiLabel *const label = MessagesViewCell::emojiLabelDefault();
    return label;
}

// Starts from a zero height, lets setText fit the frame to the text and reads the height back. The
// width has to be set before the text, since the text is laid out against it.
qreal commentTextHeight(const QString &text)
{
    RLBEmojiLabel *label = measuringCommentLabel();
    label->setFrame(QRectF(0, 0, commentTextWidth(), 0));
    label->setPreferredMaxLayoutWidth(commentTextWidth());
    label->setText(text);
    return label->frame().height();
}

// An activity without a post is treated like a post with a null text, so it gets the "[图片]"
// placeholder.
QString postExcerpt(const JurvanActivity &activity)
{
    return MessagesViewCell::postTextWithText(activity.post ? activity.post->postText : QString());
}

// Serves both heightForActivity and layoutLikeRow, which keeps the space reserved and the space
// drawn equal. The text may take three lines and is inset 10 on both sides: 300 wide at an app
// width of 320.
QSizeF postExcerptSize(const QString &excerpt)
{
    return Text::size(excerpt, pf::Font::system(kNameSize), MessagesViewCell::appWidth() - 2 * kLikeLeft,
                      kLikeExcerptLines);
}

pf::Label *rowLabel(pf::TextAlignment alignment, const QColor &color, qreal fontSize, int lines, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setTextAlignment(alignment);
    label->setTextColor(color);
    label->setFont(pf::Font::system(fontSize));
    label->setNumberOfLines(lines);
    return label;
}

} // namespace

MessagesViewCell::MessagesViewCell(qint32 style, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_style(style)
{
    setSelectionStyle(SelectionStyle::None);
    if (style == ActivityLikeStyle)
        initForActivityLike();
    else
        initForComment();
}

// A non-null m_avatarView marks this style from here on: the setters and layoutAvatar test it
// rather than m_style.
void MessagesViewCell::initForComment()
{
    m_avatarRing = new pf::View(contentView());
    m_avatarRing->setBackgroundColor(skinColor(SkinPalette::k));
    m_avatarRing->setClipsToBounds(true);
    m_avatarView = CommentAvatar::make(QRectF(0, 0, kAvatarSide, kAvatarSide), pf::View::Autoresizing(), m_avatarRing);
    m_nameLabel = rowLabel(pf::TextAlignment::Left, skinColor(SkinPalette::b), kNameSize, 1, contentView());
    m_dateLabel = rowLabel(pf::TextAlignment::Right, skinColor(SkinPalette::c), kDateSize, 1, contentView());
    m_dateLabel->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    // Stays hidden in this style. The comment's words go to m_commentTextLabel, made in showText,
    // which can draw emoticons.
    m_commentLabel = rowLabel(pf::TextAlignment::Left, skinColor(SkinPalette::a), kNameSize, 0, contentView());
    m_commentLabel->setHidden(true);
    m_sourceLabel = rowLabel(pf::TextAlignment::Left, skinColor(SkinPalette::c), kSourceSize, 1, contentView());
}

// Leaves the avatar, its ring and the source line null, so code that runs for both styles has to
// test them before use.
void MessagesViewCell::initForActivityLike()
{
    m_nameLabel = rowLabel(pf::TextAlignment::Left, skinColor(SkinPalette::e), kNameSize, 1, contentView());
    m_commentLabel =
        rowLabel(pf::TextAlignment::Left, skinColor(SkinPalette::a), kNameSize, kLikeExcerptLines, contentView());
    m_dateLabel = rowLabel(pf::TextAlignment::Left, skinColor(SkinPalette::c), kDateSize, 1, contentView());
}

// Setting

void MessagesViewCell::setCommentActivity(const std::shared_ptr<JurvanActivity> &activity)
{
    // A like row has no avatar or source line, so the call is ignored there; without this test
    // showComment would go through null pointers.
    if (!activity || !activity->comment || !m_avatarView)
        return;
    m_commentActivity = activity;
    showComment(*activity, Shown::Comment);
}

void MessagesViewCell::setReplyActivity(const std::shared_ptr<JurvanActivity> &activity)
{
    if (!activity || !activity->comment || !m_avatarView)
        return;
    // Stored before showComment runs, because sourceText reads the answered comment from it. A
    // reused cell may still hold an older m_commentActivity; m_shown, not a set pointer, tells
    // which record is current.
    m_replyActivity = activity;
    showComment(*activity, Shown::Reply);
}

void MessagesViewCell::showComment(const JurvanActivity &activity, Shown kind)
{
    // Set before the labels are filled, since sourceText below picks its wording and its record by
    // it.
    m_shown = kind;
    const JurvanAudioComment &comment = *activity.comment;
    CommentAvatar::load(m_avatarView, activity.actionUser ? activity.actionUser->userAvatar : QString(), pf::Image());
    m_dateLabel->setText(UtilHelper::getArticleIntervalString(double(comment.createTimeInterval)));
    m_nameLabel->setText(comment.commentUserName);
    m_commentLabel->setHidden(true);
    // Each branch removes the other's view, so a reused row never shows a bubble and a text
    // together.
    if (comment.isAudio)
        showVoice(comment);
    else
        showText(comment);
    m_sourceLabel->setText(sourceText());
    m_sourceLabel->setHidden(false);
    setNeedsLayout();
}

void MessagesViewCell::showVoice(const JurvanAudioComment &comment)
{
    // Deleting through the QPointer also clears it, so layoutCommentRow finds no text label
    // afterwards; deleting a null one does nothing. The bubble is made anew for each record, as
    // its id, duration and like count go in through the constructor.
    delete m_commentTextLabel;
    removeVoice();
    m_audioCommentView = new AudioPlayView(QRectF(QPointF(), AudioPlayView::fixedSize()), comment.commentId,
                                           comment.duration, comment.commentLikesCount, contentView());
}

void MessagesViewCell::showText(const JurvanAudioComment &comment)
{
    removeVoice();
    // A row going from one text to another keeps its label. It is made again only after showVoice
    // has deleted it.
    if (!m_commentTextLabel) {
        m_commentTextLabel = emojiLabelDefault(contentView());
        m_commentTextLabel->setTag(kCommentTextTag);
    }
    // The same steps and width as in commentTextHeight, so the text comes out as high as the row
    // height allowed for. Setting the text replaces the zero height; layoutCommentRow later keeps
    // that size and only moves the label.
    m_commentTextLabel->setFrame(QRectF(kTextLeft, commentContentTop(), commentTextWidth(), 0));
    m_commentTextLabel->setPreferredMaxLayoutWidth(commentTextWidth());
    m_commentTextLabel->setText(comment.commentText);
}

void MessagesViewCell::removeVoice()
{
    delete m_audioCommentView;
}

QString MessagesViewCell::sourceText() const
{
    if (m_shown == Shown::Reply) {
        const std::shared_ptr<JurvanAudioComment> &target = m_replyActivity->target;
        // A target with the text "好" gives "回复我的评论:  好" and a voice target ends in "[语音]". Without
        // a target nothing follows the colon.
        const QString answered = !target ? QString() : target->isAudio ? QStringLiteral("[语音]") : target->commentText;
        return QStringLiteral("回复我的评论:  %1").arg(answered);
    }
    const std::shared_ptr<JurvanPost> &post = m_commentActivity->post;
    // Only a null text counts as missing. An empty but non-null one is kept, and then nothing
    // follows the colon.
    const bool hasText = post && !post->postText.isNull();
    return QStringLiteral("评论我的帖子:  %1").arg(hasText ? post->postText : QStringLiteral("[图片]"));
}

void MessagesViewCell::setActivity(const std::shared_ptr<JurvanActivity> &activity)
{
    if (!activity || m_avatarView) // a comment row keeps its style
        return;
    m_activity = activity;
    m_shown = Shown::Like;
    const qint64 likes = activity->post ? qint64(activity->post->postLike.value_or(0)) : 0;
    m_nameLabel->setText(QStringLiteral("%1 人喜欢").arg(likes));
    m_commentLabel->setText(postExcerpt(*activity));
    // The activity's time is divided by 1000, while a comment's createTimeInterval is passed on as
    // it is. The division is between integers and drops the rest, so 1500 becomes 1; a missing
    // time counts as 0.
    m_dateLabel->setText(UtilHelper::getArticleIntervalString(double(qint64(activity->time.value_or(0)) / 1000)));
    setNeedsLayout();
}

// Measuring

qreal MessagesViewCell::heightForComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!comment)
        return 0;
    const qreal content = comment->isAudio ? AudioPlayView::fixedSize().height() : commentTextHeight(comment->commentText);
    // From the top: 15, the name line, 10, the content, 10, the source line, 10. layoutCommentRow
    // stacks the same parts, and the last 10 is the margin it leaves below.
    return commentContentTop() + content + kGap + Text::lineHeight(kSourceSize) + kGap;
}

qreal MessagesViewCell::heightForActivity(const std::shared_ptr<JurvanActivity> &activity)
{
    if (!activity)
        return 0;
    // Follows layoutLikeRow from the top: 12, the name line, the excerpt directly under it, 7, the
    // date line, and 9 left below.
    return kLikeTop + Text::lineHeight(kNameSize) + postExcerptSize(postExcerpt(*activity)).height() + kLikeDateGap +
           Text::lineHeight(kDateSize) + kLikeBottom;
}

QString MessagesViewCell::postTextWithText(const QString &text)
{
    const QString excerpt =
        QStringLiteral("我 发布的帖子: %1").arg(text.isNull() ? QStringLiteral("[图片]") : text);
    if (excerpt.size() <= kPostExcerptLimit)
        return excerpt;
    // The prefix takes 9 units, so 41 units of post text still fit whole. With 42 the string is 51
    // long: it is cut at 49, leaving 40 of the text, and "…" makes 50. When 49 falls inside a
    // character the cut moves back, and the result is shorter.
    return excerpt.left(GraphemeBoundaries::atOrBefore(excerpt, kPostExcerptLimit - 1)) + QStringLiteral("…");
}

qreal MessagesViewCell::appWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

RLBEmojiLabel *MessagesViewCell::emojiLabelDefault(QWidget *parent)
{
    auto *label = new RLBEmojiLabel(QRectF(), parent);
    label->setBackgroundColor(Qt::transparent);
    label->setAutoresizingMask(pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin);
    label->setTextColor(skinColor(SkinPalette::a));
    label->setFont(pf::Font::system(kNameSize));
    label->setNumberOfLines(0);
    label->setEmojiWidth(kMessageEmoticonSide);
    label->setEmojiHeight(kMessageEmoticonSide);
    label->setEmoticons({QStringLiteral("0")});
    return label;
}

void MessagesViewCell::setCellBackgroundColor(const QColor &color)
{
    setBackgroundColor(color);
    // Both styles have a name label, so no null test is needed here.
    m_nameLabel->setBackgroundColor(color);
}

// Layout

void MessagesViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    if (m_shown == Shown::Like)
        layoutLikeRow();
    else if (m_shown != Shown::Nothing)
        layoutCommentRow();
    // Runs last because the ring takes its top from the name label's frame, which the row layout
    // has just set.
    layoutAvatar();
}

void MessagesViewCell::layoutCommentRow()
{
    const qreal width = contentView()->bounds().width();
    // The date is measured first, up to 100 wide, and the name gets what is left. At a width of
    // 320 with a date of 60, the date starts at 252 and the name may reach from 55 to 252, so they
    // can touch but not overlap.
    const QSizeF date = Text::size(m_dateLabel->text(), m_dateLabel->font(), kDateRoom, 1);
    m_dateLabel->setFrame(QRectF(QPointF(width - kRightGap - date.width(), kTop), date));
    const QSizeF name = Text::size(m_nameLabel->text(), m_nameLabel->font(),
                                   width - kTextLeft - kRightGap - date.width(), 1);
    m_nameLabel->setFrame(QRectF(kTextLeft, kTop, name.width(), Text::lineHeight(kNameSize)));

    qreal contentBottom = commentContentTop();
    if (m_audioCommentView) {
        m_audioCommentView->setFrame(QRectF(QPointF(kTextLeft, commentContentTop()), AudioPlayView::fixedSize()));
        contentBottom = m_audioCommentView->frame().bottom();
    } else if (m_commentTextLabel) {
        m_commentTextLabel->setFrame(QRectF(QPointF(kTextLeft, commentContentTop()), m_commentTextLabel->frame().size()));
        contentBottom = m_commentTextLabel->frame().bottom();
    }
    // The source line hangs below whichever content is present, so it moves down with a longer
    // comment.
    const QSizeF source = Text::size(m_sourceLabel->text(), m_sourceLabel->font(),
                                     width - kTextLeft - kSourceRightGap, 1);
    m_sourceLabel->setFrame(QRectF(QPointF(kTextLeft, contentBottom + kGap), source));
}

void MessagesViewCell::layoutLikeRow()
{
    const QSizeF name = Text::size(m_nameLabel->text(), m_nameLabel->font(), 0, 1);
    m_nameLabel->setFrame(QRectF(QPointF(kLikeLeft, kLikeTop), QSizeF(name.width(), Text::lineHeight(kNameSize))));
    m_commentLabel->setFrame(
        QRectF(QPointF(kLikeLeft, m_nameLabel->frame().bottom()), postExcerptSize(m_commentLabel->text())));
    m_dateLabel->setFrame(QRectF(kLikeLeft, m_commentLabel->frame().bottom() + kLikeDateGap, appWidth() - 2 * kLikeLeft,
                                 Text::lineHeight(kDateSize)));
}

void MessagesViewCell::layoutAvatar()
{
    if (!m_avatarView)
        return;
    m_avatarRing->setFrame(QRectF(kAvatarLeft, m_nameLabel->frame().top(), kAvatarSide, kAvatarSide));
    m_avatarRing->setCornerRadius(kAvatarSide / 2);
    // The inset of 0.5 leaves a thin rim of the ring's colour around the picture. The ring is 35
    // wide with a radius of 17.5, the picture 34 with a radius of 17, so both are circles.
    const QRectF inner = m_avatarRing->bounds().adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    m_avatarView->setFrame(inner);
    m_avatarView->setCornerRadius(inner.width() / 2);
}
