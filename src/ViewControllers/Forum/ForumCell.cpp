/*
 * Shows one forum post as a reusable table row: a card, and below it a box of comment previews.
 * The constructor builds the fixed views once; setPost fills them from the post and asks for a
 * layout; layoutSubviews then places them. Image views and comment rows are created on first need
 * and kept, hidden, for later posts. Filling has to come before layout, because layout reads the
 * text, image ids and comment container size that setPost left behind. Taps leave through post()
 * as notifications.
 */
#include "ViewControllers/Forum/ForumCell.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UICommon/Comments/CommentAvatar.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/Forum/ForumCellMetrics.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"
#include "ViewControllers/Forum/ForumCommentRows.h"
#include "ViewControllers/Forum/ForumPostHeights.h"
#include "ViewControllers/Forum/ForumPostTextLabel.h"

#include <algorithm>
#include <cmath>

namespace {

// The two state colours also serve as the backgrounds of the featured and pinned badges.
const QColor kLikedColor(231, 76, 60);
const QColor kCommentedColor(52, 152, 219);
constexpr QSizeF kBadgeSize(35, 20);
// The two badge slots lie 40 apart: a 35 wide badge at 227 ends at 262, which leaves 5 before the
// one at 267.
constexpr qreal kEssentialX = 267;
constexpr qreal kTopX = 227;
constexpr QRectF kAvatarFrame(7, 5, 28, 28);
constexpr qreal kNameX = 45;
constexpr qreal kNameTop = 5;
// Room the name leaves at the right for the tag, the badges and the margins.
constexpr qreal kNameReserve = 45 + 70 + 20;
constexpr qreal kTagGap = 5;
constexpr qreal kTagPadding = 6;
constexpr qreal kTimeWidth = 55;
constexpr qreal kRegionGap = 6;
// One step is a button's width plus a hairline: 76.125 + 0.5 = 76.625. Change it together with
// kButtonSize, or the lines between the buttons change their width.
constexpr qreal kButtonStep = 76.625;
constexpr QSizeF kButtonSize(76.125, 30);
constexpr qreal kHairline = 0.5;
constexpr QRectF kCommentIconFrame(10, 10, 13, 13);
constexpr qreal kHeadingGap = 5;

struct ActionButton
{
    const char *image;
    const char *title;
};
// Not liked, liked, not commented, commented.
constexpr std::array<const char *, 4> kStateImages{"post_cell_like_button.png", "post_cell_like_button_p",
                                                   "post_cell_comment_button.png", "post_cell_comment_button_p.png"};
// The order is fixed: buildButtons ties each tap action to an index, and the like and comment
// updates address buttons 0 and 1.
constexpr std::array<ActionButton, 4> kActionButtons{{
    {"post_cell_like_button.png", "喜欢"},
    {"post_cell_comment_button.png", "评论"},
    {"post_cell_share_button.png", "分享"},
    {"image_more_post.png", "更多"},
}};

pf::Image themeImage(const char *name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(name));
}

pf::Label *oneLineLabel(const QFont &font, const QColor &color, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setNumberOfLines(1);
    label->setTextAlignment(pf::TextAlignment::Left);
    return label;
}

// Measures a text on one line without touching a label. Callers pass a width of 0 where they cap
// the result themselves or want no cap.
QSizeF oneLineSize(const QString &text, const QFont &font, qreal width)
{
    return pf::TextLayoutCache::layout(text, {font, 1, pf::LineBreakMode::TruncateTail}, width)->size();
}

// Showing and hiding a widget costs events; a reused row mostly keeps what it showed.
void setHiddenIfChanged(pf::View *view, bool hidden)
{
    if (view->isHidden() != hidden)
        view->setHidden(hidden);
}

// A flag that is missing counts the same as one that is 0; other values count as set.
bool isSet(const std::optional<double> &flag)
{
    return flag && *flag != 0;
}

} // namespace

ForumCell::ForumCell(int style, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_style(style)
{
    // buildCard has to run first: the button bar is a child of the top container, and the preview
    // box fills the bottom container, both made there.
    setSelectionStyle(SelectionStyle::None);
    buildCard();
    buildButtons();
    buildPreviewBox();
}

// Building

void ForumCell::buildCard()
{
    m_bottomContainer = new pf::View(contentView());
    m_bottomContainer->setBackgroundColor(skinColor(SkinPalette::k));
    // The foreground view is a slightly smaller face laid over its container. What stays visible
    // of the container's own colour around it is the hairline border, so the two need different
    // colours for the border to show.
    m_bottomContainerForegroundView = new pf::View(m_bottomContainer);
    m_topContainer = new pf::View(contentView());
    m_topContainer->setBackgroundColor(skinColor(SkinPalette::k));
    m_topContainerForegroundView = new pf::View(m_topContainer);

    m_essentialPropertyLabel =
        propertyLabelWithOrigin(QPointF(kEssentialX, 0), QStringLiteral("精华"), kLikedColor);
    m_topPropertyLabel = propertyLabelWithOrigin(QPointF(kTopX, 0), QStringLiteral("置顶"), kCommentedColor);

    m_iconView = CommentAvatar::make(kAvatarFrame, pf::View::AutoresizingNone, m_topContainer);
    m_iconView->setUserInteractionEnabled(true);
    m_titleLabel = oneLineLabel(pf::Font::boldSystem(14), skinColor(SkinPalette::a), m_topContainer);
    m_titleLabel->setUserInteractionEnabled(true);
    // The avatar and the name each get a recognizer of their own, but both report the same tap.
    for (pf::View *view : {static_cast<pf::View *>(m_iconView), static_cast<pf::View *>(m_titleLabel)}) {
        auto *tap = new pf::TapGestureRecognizer(view);
        tap->addAction([this](pf::GestureRecognizer *) { post(kForumCellAvatarTapped); });
        view->addGestureRecognizer(tap);
    }
    m_tagLabel = new JurvanTagLabel(QRectF(), m_topContainer);
    m_timeLabel = oneLineLabel(pf::Font::system(10), skinColor(SkinPalette::b), m_topContainer);
    m_regionLabel = oneLineLabel(pf::Font::system(10), skinColor(SkinPalette::b), m_topContainer);
    m_regionLabel->setBackgroundColor(Qt::transparent);
    m_detailLabel = new ForumPostTextLabel(m_topContainer);
    m_detailLabel->setBackgroundColor(Qt::transparent);
    m_detailLabel->setTextColor(skinColor(SkinPalette::a));
    m_detailLabel->setFont(ForumCellMetrics::detailFont());
    // Zero lifts the line limit; the text has already been shortened by the time it reaches the
    // label.
    m_detailLabel->setNumberOfLines(0);
    m_detailLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_imagesContainer = new pf::View(m_topContainer);
}

pf::Label *ForumCell::propertyLabelWithOrigin(const QPointF &origin, const QString &text, const QColor &background)
{
    auto *label = oneLineLabel(pf::Font::system(12), Qt::white, m_topContainer);
    label->setFrame(QRectF(origin, kBadgeSize));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setBackgroundColor(background);
    label->setText(text);
    // Hidden until reloadHeader decides which badges the post has earned.
    label->setHidden(true);
    return label;
}

void ForumCell::buildButtons()
{
    // Indexes 0 and 1 are the like button's plain and active icons, 2 and 3 those of the comment
    // button; the two update methods rely on this.
    for (size_t i = 0; i < kStateImages.size(); ++i)
        m_stateImages.at(i) = themeImage(kStateImages.at(i));
    m_buttonsContainer = new pf::View(m_topContainer);
    m_buttonsContainer->setBackgroundColor(skinColor(SkinPalette::k));
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        auto *button = new pf::Button(pf::Button::Type::Custom, m_buttonsContainer);
        // Half a point of the bar stays free at the left and on top. The buttons start at 0.5,
        // 77.125, 153.75 and 230.375, so the last one ends at 306.5.
        button->setFrame(QRectF(QPointF(i * kButtonStep + kHairline, kHairline), kButtonSize));
        button->setBackgroundColor(skinColor(SkinPalette::m));
        button->titleLabel()->setFont(pf::Font::system(13));
        button->setTitleColor(skinColor(SkinPalette::b));
        button->setTitleEdgeInsets(QMarginsF(20, 0, 0, 0));
        button->setImage(themeImage(kActionButtons.at(size_t(i)).image));
        button->setTitle(QString::fromUtf8(kActionButtons.at(size_t(i)).title));
        m_buttons.at(size_t(i)) = button;
    }
    // The like button has its own handler because it changes its look at once; the others just
    // send a notification.
    m_buttons[0]->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { likeButtonTapped(); });
    m_buttons[1]->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { commentTapped(true); });
    m_buttons[2]->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { post(kForumCellShare); });
    m_buttons[3]->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { post(kForumCellMore); });
}

void ForumCell::buildPreviewBox()
{
    m_commentTapGesture = new pf::TapGestureRecognizer(m_bottomContainer);
    // A tap on the box and a tap on the comment button send the same notification; the argument
    // tells them apart.
    m_commentTapGesture->addAction([this](pf::GestureRecognizer *) { commentTapped(false); });
    m_bottomContainer->addGestureRecognizer(m_commentTapGesture);
    m_bottomContainer->setUserInteractionEnabled(true);

    m_commentIcon = new pf::ImageView(kCommentIconFrame, m_bottomContainer);
    m_commentIcon->setImage(themeImage("post_cell_comment_button.png"));
    m_commentIcon->setAutoresizingMask(pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin);
    // Beside the icon rather than inside it: a view here draws nothing outside its rectangle.
    m_commentHeading = oneLineLabel(pf::Font::system(14), skinColor(SkinPalette::b), m_bottomContainer);
    m_commentHeading->setTag(kCommentHeadingTag);
    m_commentHeading->setText(QStringLiteral("评论:"));
    m_commentHeading->sizeToFit();
    const QSizeF heading = m_commentHeading->frame().size();
    // The heading starts at 10 + 13 + 5 = 28 and is centred on the icon's middle, 16.5. A heading
    // 20 high would therefore start at 6.5.
    m_commentHeading->setFrame(QRectF(QPointF(kCommentIconFrame.right() + kHeadingGap,
                                              kCommentIconFrame.center().y() - heading.height() / 2),
                                      heading));
    // Only the position is final here. reloadCommentsContainer sets the size for each post and
    // keeps this corner.
    m_commentsContainer = new pf::View(QRectF(ForumCellMetrics::kCommentsLeft, ForumCellMetrics::kCommentsTop, 0, 0),
                                       m_bottomContainer);
    m_moreCommentsLabel = oneLineLabel(ForumCellMetrics::moreCommentsFont(), skinColor(SkinPalette::b),
                                       m_bottomContainer);
    // The box stays hidden until layoutPreviewBox finds a post with comments.
    m_bottomContainer->setHidden(true);
}

void ForumCell::changeBackgroundColor(const QColor &color)
{
    // Kept as well as applied, because comment rows are created later and take their colour from
    // this member.
    m_faceColor = color;
    const QList<pf::View *> faces = {m_topContainerForegroundView, m_bottomContainerForegroundView, m_iconView,
                                     m_titleLabel, m_timeLabel, m_imagesContainer, m_commentHeading,
                                     m_commentsContainer, m_moreCommentsLabel};
    for (pf::View *view : faces)
        view->setBackgroundColor(color);
    // Rows that already exist are recoloured by their name labels alone.
    for (const CommentRowViews &row : std::as_const(m_commentRows))
        row.name->setBackgroundColor(color);
}

void ForumCell::setLikeButtonEnabled(bool enabled)
{
    // likeButtonTapped switches this off and setPost does not touch it, so this call is the way
    // back on.
    m_buttons[0]->setUserInteractionEnabled(enabled);
}

// Filling for a post

void ForumCell::setPost(const std::shared_ptr<JurvanPost> &post)
{
    if (!post)
        return;
    // The order matters: the number of images decides how the text is cut, so the ids are read
    // before the text, and the reload methods below work from these members. A post without an
    // image list is treated like one with an empty list.
    m_post = post;
    m_imageIds = ForumCellMetrics::imageIds(*post).value_or(QStringList());
    m_displayText = ForumCellMetrics::detailText(post->postText, m_imageIds.size());
    reloadHeader();
    m_detailLabel->setText(m_displayText);
    m_detailLabel->setHidden(m_displayText.isEmpty());
    reloadImagesContainer();
    // This overwrites whatever a like tap showed in advance with what the record says.
    updateButtonWithLiked(isSet(post->postIsLiked), ForumCellMetrics::countOf(post->postLike));
    updateButtonWithCommented(isSet(post->postIsCommented), ForumCellMetrics::countOf(post->postComments));
    reloadCommentsContainer();
    // Up to here mostly contents have changed. The card's frames depend on the row's width and
    // follow in layoutSubviews.
    setNeedsLayout();
}

void ForumCell::reloadHeader()
{
    // Community types 2 and 3 both earn the featured badge.
    const bool featured = m_post->postCommunityType == 2 || m_post->postCommunityType == 3;
    m_essentialPropertyLabel->setHidden(!featured);
    m_topPropertyLabel->setHidden(!m_post->isPinPostCommunity);
    // The pinned badge takes the right-hand slot at 267 when it stands alone and moves left to 227
    // when the featured badge needs that slot.
    m_topPropertyLabel->setFrame(QRectF(QPointF(featured ? kTopX : kEssentialX, 0), kBadgeSize));
    CommentAvatar::load(m_iconView, m_post->postUserImage, pf::Image());
    // A post that came without its poster has no level to show, rather than a made-up 0.
    const auto &poster = m_post->postUser;
    m_tagLabel->setText(poster ? QStringLiteral("Lv.%1").arg(poster->level) : QString());
    setHiddenIfChanged(m_tagLabel, !poster);
    m_titleLabel->setText(m_post->postUserName);
    // A post without a valid creation time hands 0 to the formatter.
    const double seconds = m_post->createTime.isValid() ? double(m_post->createTime.toSecsSinceEpoch()) : 0;
    m_timeLabel->setText(UtilHelper::getArticleIntervalString(seconds));
    // The region needs both the app-wide switch and a location in the post. The test is for null,
    // so a location that is empty but not null still counts as present.
    const bool showsRegion = JurvanAppStatus::sharedInstance().buildShowLoc && !m_post->locString.isNull();
    m_regionLabel->setHidden(!showsRegion);
    m_regionLabel->setText(showsRegion ? m_post->locString : QString());
}

// Views beyond the post's images are hidden; each view's visibility changes only when it must.
void ForumCell::reloadImagesContainer()
{
    // Ids are read by frame index, so gridFrames must not return more frames than there are ids.
    const QList<QRectF> frames = ForumCellMetrics::gridFrames(m_imageIds.size());
    for (int i = 0; i < frames.size(); ++i)
        insertSubviewToImageContainer(i, frames.at(i), m_imageIds.at(i));
    // With three frames this starts at tag 13, the fourth view. Places that never had a view are
    // skipped, since views are created on demand.
    for (int i = int(frames.size()); i < ForumCellMetrics::kMaxImages; ++i) {
        if (pf::View *view = m_imagesContainer->viewWithTag(kImageTagBase + i))
            setHiddenIfChanged(view, true);
    }
}

void ForumCell::insertSubviewToImageContainer(int index, const QRectF &frame, const QString &imageId)
{
    // The tag is the view's identity: 10 for the first image, 11 for the second. A view found
    // under its tag is reused with its recognizer, so the tap action is attached just once.
    auto *view = qobject_cast<JurvanImageView *>(m_imagesContainer->viewWithTag(kImageTagBase + index));
    if (!view) {
        view = new JurvanImageView(frame, m_imagesContainer);
        view->setTag(kImageTagBase + index);
        view->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer(view);
        // The action captures the view and not the image id, because the view will show other
        // images later; imageTapped works out the index from the tag.
        tap->addAction([this, view](pf::GestureRecognizer *) { imageTapped(view); });
        view->addGestureRecognizer(tap);
    }
    // A reused view may still have the frame of another post's grid.
    UIViewFrameIfChanged::set(view, frame);
    setHiddenIfChanged(view, false);
    view->displayImageId(imageId, frame.size(), int(pf::ImageView::ContentMode::TopLeft));
}

QList<JurvanImageView *> ForumCell::shownImageViews() const
{
    // Walking the tags upwards gives the views in grid order, whatever order they were created in.
    QList<JurvanImageView *> shown;
    for (int i = 0; i < ForumCellMetrics::kMaxImages; ++i) {
        auto *view = qobject_cast<JurvanImageView *>(m_imagesContainer->viewWithTag(kImageTagBase + i));
        if (view && !view->isHidden())
            shown << view;
    }
    return shown;
}

// Changes the button alone and leaves the post as it is, so it serves both setPost and the early
// response to a tap.
void ForumCell::updateButtonWithLiked(bool liked, qint64 count)
{
    pf::Button *button = m_buttons[0];
    button->setTitleColor(liked ? kLikedColor : skinColor(SkinPalette::b));
    button->setImage(m_stateImages.at(liked ? 1 : 0));
    button->setTitle(ForumCellMetrics::countTitle(double(count), QStringLiteral("喜欢")));
}

// The comment icons follow the two like icons in m_stateImages, hence 3 and 2.
void ForumCell::updateButtonWithCommented(bool commented, qint64 count)
{
    pf::Button *button = m_buttons[1];
    button->setTitleColor(commented ? kCommentedColor : skinColor(SkinPalette::b));
    button->setImage(m_stateImages.at(commented ? 3 : 2));
    button->setTitle(ForumCellMetrics::countTitle(double(count), QStringLiteral("评论")));
}

// Comment rows: their labels stay for the next post; a voice bubble stays for the same clip.
void ForumCell::reloadCommentsContainer()
{
    // The width comes from the app and not from this cell, exactly as in
    // commentsContainerSizeForPost, so both measure the same rows.
    const qreal width = ForumCommentRows::width(ForumCellMetrics::appWidth());
    // The comment count decides: at 0 no rows are built, even if the post carries comments, which
    // matches layoutPreviewBox hiding the box.
    const bool previews = ForumCellMetrics::countOf(m_post->postComments) > 0;
    const QList<ForumCommentRows::Row> rows = previews ? ForumCommentRows::rows(*m_post, width) : QList<ForumCommentRows::Row>();
    // layoutPreviewBox reads this frame for the box height and the place of the last line, so it
    // must be set before the layout runs.
    m_commentsContainer->setFrame(QRectF(m_commentsContainer->frame().topLeft(), ForumCommentRows::size(rows, width)));
    for (int i = 0; i < rows.size(); ++i) {
        const ForumCommentRows::Row &row = rows.at(i);
        CommentRowViews &views = commentRowViews(i);
        views.name->setText(row.name);
        setHiddenIfChanged(views.name, false);
        if (row.isVoice())
            showVoiceRow(views, row);
        else
            showTextRow(views, row);
    }
    // Leftover rows from a post with more comments are hidden, not deleted. hideVoice also drops a
    // bubble that is still playing.
    for (qsizetype i = rows.size(); i < m_commentRows.size(); ++i) {
        CommentRowViews &views = m_commentRows[i];
        setHiddenIfChanged(views.name, true);
        setHiddenIfChanged(views.text, true);
        hideVoice(views);
    }
}

void ForumCell::showVoiceRow(CommentRowViews &views, const ForumCommentRows::Row &row)
{
    // The name takes the full row height beside the bubble; a text row places it differently, so
    // both kinds set the frame each time.
    views.name->setFrame(QRectF(0, row.top, row.nameSize.width(), row.height));
    setHiddenIfChanged(views.text, true);
    // A voice row must carry its comment, as it is dereferenced here without a check.
    const JurvanAudioComment &comment = *row.comment;
    // A bubble shows its like count from birth: one of another count is made anew; one of the
    // same count takes the clip, unless it is playing its own.
    const bool reusable = views.voice && views.voiceLikes == comment.commentLikesCount
        && (views.voice->audioName() == comment.commentId || !views.voice->isPlaying());
    // An idle bubble showing 3 likes can take over another clip with 3 likes, but a clip with 4
    // needs a new bubble. A playing bubble is kept only if both its comment and its like count
    // match.
    if (!reusable) {
        removeVoice(views);
        views.voice = new AudioPlayView(QRectF(), comment.commentId, comment.duration, comment.commentLikesCount,
                                        m_commentsContainer);
        views.voiceLikes = comment.commentLikesCount;
    }
    // A new bubble already has these values; the calls are for a reused one that still holds the
    // previous clip.
    views.voice->setAudioName(comment.commentId);
    views.voice->setDuration(comment.duration);
    UIViewFrameIfChanged::set(views.voice, QRectF(QPointF(row.nameSize.width(), row.top), AudioPlayView::fixedSize()));
    setHiddenIfChanged(views.voice, false);
}

void ForumCell::showTextRow(CommentRowViews &views, const ForumCommentRows::Row &row)
{
    // The row may have shown a voice comment for the previous post.
    hideVoice(views);
    // Puts the name's bottom one row gap above the row's end, level with the end of the text. With
    // a row 40 high, a name 17 high and a gap of 5, it would start 18 below the row's top. The
    // lower bound of 0 keeps it from rising into the row above.
    const qreal nameTop = row.top + std::max<qreal>(0, row.height - row.nameSize.height() - ForumCommentRows::kRowGap);
    views.name->setFrame(QRectF(QPointF(0, nameTop), row.nameSize));
    // Setting the text again is skipped when neither text nor width has changed, as when the same
    // post is set twice.
    if (views.text->originText() != row.line.text || views.text->preferredMaxLayoutWidth() != row.line.size.width()) {
        // The label is emptied before its width changes, and the new text comes last, so that it
        // meets the right width from the start.
        views.text->setText(QString());
        views.text->setFrame(QRectF(0, 0, row.line.size.width(), 0));
        views.text->setPreferredMaxLayoutWidth(row.line.size.width());
        views.text->setText(row.line.text);
    }
    UIViewFrameIfChanged::set(views.text, QRectF(row.nameSize.width(), row.top, row.line.size.width(), row.height));
    setHiddenIfChanged(views.text, false);
}

// A bubble waits hidden for the row's next voice comment; one playing goes, and its clip stops.
void ForumCell::hideVoice(CommentRowViews &views)
{
    if (views.voice && views.voice->isPlaying())
        removeVoice(views);
    else if (views.voice)
        setHiddenIfChanged(views.voice, true);
}

void ForumCell::removeVoice(CommentRowViews &views)
{
    if (!views.voice)
        return;
    // The bubble leaves the screen now but is destroyed later from the event loop, so an event it
    // is still handling can finish. Clearing the pointer at once keeps the other methods from
    // using it meanwhile.
    views.voice->removeFromSuperview();
    views.voice->deleteLater();
    views.voice = nullptr;
}

// Returns the views of a row, creating rows up to that index if needed. The list only grows. The
// reference points into it, so do not hold it across a call that may append another row.
ForumCell::CommentRowViews &ForumCell::commentRowViews(int index)
{
    while (m_commentRows.size() <= index) {
        CommentRowViews views;
        views.name = oneLineLabel(ForumCommentRows::nameFont(), skinColor(SkinPalette::c), m_commentsContainer);
        views.name->setLineBreakMode(pf::LineBreakMode::TruncateTail);
        // Rows made after changeBackgroundColor would otherwise miss the chosen colour.
        views.name->setBackgroundColor(m_faceColor);
        views.text = ForumCommentRows::emojiLabelDefault(m_commentsContainer);
        // The name is shown for both kinds of row; the text stays hidden until showTextRow needs
        // it. The voice bubble is not made here at all, as it needs a clip.
        views.text->setHidden(true);
        m_commentRows << views;
    }
    return m_commentRows[index];
}

QList<AudioPlayView *> ForumCell::audioViews() const
{
    QList<AudioPlayView *> shown;
    for (const CommentRowViews &views : m_commentRows) {
        // A bubble kept hidden for reuse still belongs to its row, so the pointer alone does not
        // prove that it is shown.
        if (views.voice && !views.voice->isHidden())
            shown << views.voice;
    }
    return shown;
}

// Layout

void ForumCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    // A cell can be laid out before it has a post; then there is nothing to measure.
    if (!m_post)
        return;
    // The steps below build on each other: the card width fixes the text width, the text and grid
    // sizes fix the card's height, and the preview box hangs from the card's bottom.
    const qreal cardWidth = ForumCellMetrics::cardWidth(contentView()->bounds().width());
    layoutHeader(cardWidth);
    const std::shared_ptr<const pf::TextLayout> text =
        ForumCellMetrics::detailLayout(m_post->postId, m_displayText, ForumCellMetrics::textWidth(cardWidth));
    // The label gets the very layout that was measured, so the drawn text and the card's height
    // cannot disagree. Without a layout the text counts as 0 by 0.
    m_detailLabel->setTextLayout(text);
    const QSizeF textSize = text ? text->size() : QSizeF(0, 0);
    const ForumCellMetrics::CardLayout card =
        ForumCellMetrics::cardLayout(cardWidth, textSize, ForumCellMetrics::gridSize(m_imageIds.size()));
    UIViewFrameIfChanged::set(m_detailLabel, card.text);
    // A grid without area is collapsed to 0 by 0 at its place, so that no strip of the container's
    // background remains.
    UIViewFrameIfChanged::set(m_imagesContainer,
                              card.grid.isEmpty() ? QRectF(card.grid.topLeft(), QSizeF(0, 0)) : card.grid);
    UIViewFrameIfChanged::set(m_buttonsContainer, card.bar);
    const QRectF cardFrame(ForumCellMetrics::kSideGap, 0, cardWidth, card.height);
    // The face depends on the card's size alone, so it is redone only when the card's frame
    // changes. The inset of 0.5 on each side leaves the border visible.
    if (m_topContainer->frame() != cardFrame) {
        m_topContainer->setFrame(cardFrame);
        m_topContainerForegroundView->setFrame(
            m_topContainer->bounds().adjusted(kHairline, kHairline, -kHairline, -kHairline));
    }
    // Comes last because it reads the top container's frame set just above.
    layoutPreviewBox();
}

void ForumCell::layoutHeader(qreal cardWidth)
{
    m_tagLabel->sizeToFit();
    // The extra 6 widens the tag beyond its text; it has to be included before the name's room is
    // worked out.
    const QSizeF tag = m_tagLabel->frame().size() + QSizeF(kTagPadding, 0);
    const QSizeF name = oneLineSize(m_titleLabel->text(), m_titleLabel->font(), 0);
    // On a card 307 wide with a tag 36 wide, the name gets at most 307 - 135 - 36 = 136. It then
    // ends at 181, and the tag runs from 186 to 222, just short of the badge at 227. A shorter
    // name keeps its own width and draws the tag closer.
    const qreal nameWidth = std::min(name.width(), cardWidth - kNameReserve - tag.width());
    // On a very narrow card the remaining room can be negative, hence the lower bound of 0.
    UIViewFrameIfChanged::set(m_titleLabel, QRectF(kNameX, kNameTop, std::max<qreal>(0, nameWidth), name.height()));
    UIViewFrameIfChanged::set(m_tagLabel, QRectF(QPointF(m_titleLabel->frame().right() + kTagGap, kNameTop), tag));

    const QSizeF time = oneLineSize(m_timeLabel->text(), m_timeLabel->font(), kTimeWidth);
    // The time rests on the avatar's bottom; with the taller line height of the CJK fonts it would
    // otherwise cover the lower part of the name.
    const qreal timeTop =
        std::max(ForumCellMetrics::kHeaderHeight - time.height() + 2, m_titleLabel->frame().bottom());
    UIViewFrameIfChanged::set(m_timeLabel, QRectF(QPointF(kNameX, timeTop), time));
    // The region follows the time and takes the rest of the card's width, or none if the time
    // already reaches the edge.
    const qreal regionX = m_timeLabel->frame().right() + kRegionGap;
    UIViewFrameIfChanged::set(m_regionLabel,
                              QRectF(regionX, timeTop, std::max<qreal>(0, cardWidth - regionX),
                                     std::ceil(pf::Font::lineHeight(m_regionLabel->font()))));
}

void ForumCell::layoutPreviewBox()
{
    const qint64 comments = ForumCellMetrics::countOf(m_post->postComments);
    // Visibility follows the comment count and not the number of rows, so a reused cell shows or
    // hides the box anew for each post.
    m_bottomContainer->setHidden(comments == 0);
    if (comments == 0)
        return;
    // A count equal to kPreviewRows needs no extra line; one more does.
    const bool showsMore = comments > ForumCellMetrics::kPreviewRows;
    m_moreCommentsLabel->setHidden(!showsMore);
    if (showsMore) {
        m_moreCommentsLabel->setText(ForumCellMetrics::moreCommentsText(comments));
        const QSizeF more = oneLineSize(m_moreCommentsLabel->text(), m_moreCommentsLabel->font(), 0);
        // The line sits under the comment rows and is aligned with their left edge.
        UIViewFrameIfChanged::set(
            m_moreCommentsLabel,
            QRectF(QPointF(m_commentsContainer->frame().left(),
                           m_commentsContainer->frame().bottom() + ForumCellMetrics::kPreviewBottom),
                   more));
    }
    const QRectF card = m_topContainer->frame();
    // The size read here is the one reloadCommentsContainer set for the same post.
    const qreal height = ForumCellMetrics::previewHeight(comments, m_commentsContainer->frame().size());
    // The box touches the card's bottom edge and is narrower by the inset on both sides.
    const QRectF box(card.left() + ForumCellMetrics::kPreviewInset, card.bottom(),
                     card.width() - 2 * ForumCellMetrics::kPreviewInset, height);
    UIViewFrameIfChanged::set(m_bottomContainer, box);
    // The border is left out at the top, where the box meets the card. A box of 300 by 100 gets a
    // face of 299 by 99.5, starting at x 0.5 and y 0.
    UIViewFrameIfChanged::set(m_bottomContainerForegroundView,
                              QRectF(kHairline, 0, box.width() - 2 * kHairline, box.height() - kHairline));
}

// Taps

void ForumCell::likeButtonTapped()
{
    // Further taps are blocked until setLikeButtonEnabled is called, so one like is not sent
    // twice.
    m_buttons[0]->setUserInteractionEnabled(false);
    // State and count come from the post, which this method does not change. The button merely
    // shows the expected result: 5 likes become 6, or 4 when a like is taken back, and never fewer
    // than 0.
    const bool liked = isSet(m_post->postIsLiked);
    const qint64 count = ForumCellMetrics::countOf(m_post->postLike);
    if (liked)
        updateButtonWithLiked(false, std::max<qint64>(0, count - 1));
    else
        updateButtonWithLiked(true, count + 1);
    // isLike carries the wanted state, not the present one: true asks for a like, false for its
    // removal.
    post(kForumCellLike, {{QStringLiteral("isLike"), !liked}});
}

void ForumCell::commentTapped(bool fromButton)
{
    // The value is 1 for the comment button and 0 for a tap on the preview box.
    post(kForumCellComment, {{kForumCellShowCommentKeyboardKey, fromButton ? 1 : 0}});
}

void ForumCell::imageTapped(JurvanImageView *view)
{
    // The index is the view's tag minus 10, so it matches the position in the imageIds sent along.
    // The view is passed as a QObject pointer, and a receiver has to read it as that type.
    post(kForumCellImageTapped, {{QStringLiteral("view"), QVariant::fromValue(static_cast<QObject *>(view))},
                                 {QStringLiteral("imageIds"), m_imageIds},
                                 {QStringLiteral("currentIndex"), qint64(view->tag() - kImageTagBase)}});
}

void ForumCell::post(const QString &name, const QVariantMap &userInfo)
{
    // Until a post is set, taps send nothing. The sender travels as a QObject pointer too.
    if (m_post)
        pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(static_cast<QObject *>(this)), userInfo);
}

// Class operations

qreal ForumCell::heightForPost(const std::shared_ptr<JurvanPost> &post)
{
    // A null post has no height, in line with setPost ignoring it.
    return post ? ForumPostHeights::heightForPost(*post) : 0;
}

qreal ForumCell::sideGap()
{
    return ForumCellMetrics::kSideGap;
}

qreal ForumCell::betweenGap()
{
    return ForumCellMetrics::kBetweenGap;
}

QString ForumCell::detailTextWithString(const QString &text, const JurvanPost &post)
{
    // Cuts a given text by the post's image count, the same way setPost prepares the displayed
    // text.
    return ForumCellMetrics::detailText(text, ForumCellMetrics::imageIds(post).value_or(QStringList()).size());
}

std::optional<QStringList> ForumCell::imagesForPost(const JurvanPost &post)
{
    // Passes the optional on as it is, so a caller can tell a missing list from an empty one; the
    // grid size below treats both as no images.
    return ForumCellMetrics::imageIds(post);
}

QSizeF ForumCell::imageContainerSizeForPost(const JurvanPost &post)
{
    return ForumCellMetrics::gridSize(ForumCellMetrics::imageIds(post).value_or(QStringList()).size());
}

QSizeF ForumCell::commentsContainerSizeForPost(const JurvanPost &post)
{
    // Uses the same width and row builder as reloadCommentsContainer, so a size asked for without
    // a cell agrees with the rows a cell shows.
    const qreal width = ForumCommentRows::width(ForumCellMetrics::appWidth());
    return ForumCommentRows::size(ForumCommentRows::rows(post, width), width);
}

QString ForumCell::emojiLabelKeyWithPost(const JurvanPost &post, const JurvanAudioComment &comment, int index)
{
    return ForumCommentRows::lineKey(post, comment, index);
}

RLBEmojiLabel *ForumCell::emojiLabelDefault(QWidget *parent)
{
    return ForumCommentRows::emojiLabelDefault(parent);
}
