/*
 * Builds one of two table rows, chosen once by the style: a comment, or the row of a comment being
 * sent with its cancel and retry buttons. setComment fills the comment row from top to bottom, and
 * later steps take their place from frames set earlier, so their order matters.
 * heightForCellWithComment adds up the same stack without a cell and has to change along with it.
 * Taps leave the cell as notifications that carry the cell itself.
 */
#include "UICommon/Comments/JVSDCommentListCell.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Core/Model/Support/VendorAppearance.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Comments/CommentAvatar.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <algorithm>

namespace {

constexpr qreal kMargin = 10;
constexpr qreal kAvatarSide = 35;
constexpr qreal kContentLeft = 55;
constexpr qreal kSourceSide = 16;
constexpr qreal kSourceGap = 10;
constexpr qreal kNameTop = 10;
constexpr qreal kNameHeight = 18;
// Shared by the source icon with its gap, the name and the level text, not the name's alone;
// showName divides it.
constexpr qreal kNameRoom = 175;
constexpr qreal kLevelGap = 5;
constexpr qreal kTimeWidth = 75;
constexpr qreal kTimeTop = 12;
constexpr qreal kTimeHeight = 15;
constexpr qreal kBadgeX = 227;
constexpr qreal kRowGap = 10;
constexpr qreal kButtonSide = 22;
constexpr qreal kButtonGap = 17;
constexpr qreal kStatusGap = 9;
// Heights: the top of a row with and without an author's name, and the room below the content.
constexpr qreal kTopWithName = 38;
// Both tops repeat sums that setComment makes from frames: 10 + 18 + 10 = 38 below a name, 12 + 15
// + 10 = 37 below the time. A change to those positions or to kRowGap has to be made here too, or
// row heights no longer match their content.
constexpr qreal kTopWithoutName = 37;
constexpr qreal kBottom = 15;

const QColor kLevelColor(242, 87, 45);
const QColor kBadgeColor(51, 110, 207);

QSizeF voiceBubbleSize()
{
    return AudioPlayView::fixedSize();
}

} // namespace

JVSDCommentListCell::JVSDCommentListCell(qint32 style, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_style(style)
{
    setSelectionStyle(SelectionStyle::None);
    // The style decides which members get created. The time, level, text and badge labels exist in
    // the comment row alone, the two buttons in the uploader row alone, so methods for one style
    // have to return early in the other.
    if (style == UploaderStyle)
        buildUploaderStyle();
    else
        buildCommentStyle();
}

JVSDCommentListCell::JVSDCommentListCell(const QString &reuseIdentifier, QWidget *parent)
    : JVSDCommentListCell(0, reuseIdentifier, parent)
{
}

// Used both for the visible text and for measuring in heightForCellWithComment. Width, font and
// emoji size set here therefore reach both, which keeps the computed height equal to the shown
// one. The frame starts with no height because the label fits itself when it gets its text.
RLBEmojiLabel *JVSDCommentListCell::emojiLabelDefault(QWidget *parent)
{
    auto *label = new RLBEmojiLabel(QRectF(0, 0, kTextWidth, 0), parent);
    label->setBackgroundColor(Qt::transparent);
    label->setAutoresizingMask(pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin);
    label->setTextColor(skinColor(SkinPalette::a));
    label->setFont(pf::Font::system(15));
    label->setEmojiWidth(20);
    label->setEmojiHeight(20);
    label->setNumberOfLines(0);
    label->setEmoticons({QStringLiteral("0")});
    return label;
}

void JVSDCommentListCell::buildCommentStyle()
{
    pf::View *content = contentView();
    m_userImageView = CommentAvatar::make(QRectF(kMargin, kMargin, kAvatarSide, kAvatarSide),
                                  FlexibleRightMargin | FlexibleBottomMargin, content);
    m_userImageView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(m_userImageView);
    tap->addAction([this](pf::GestureRecognizer *) { userImageViewTapped(); });
    m_userImageView->addGestureRecognizer(tap);

    m_sourceImageView = new pf::ImageView(QRectF(), content);
    m_sourceImageView->setAutoresizingMask(FlexibleRightMargin | FlexibleBottomMargin);
    m_sourceImageView->setHidden(true);

    m_userNameLabel = new pf::Label(content);
    m_userNameLabel->setBackgroundColor(Qt::transparent);
    m_userNameLabel->setAutoresizingMask(FlexibleRightMargin | FlexibleBottomMargin);
    m_userNameLabel->setNumberOfLines(1);
    m_userNameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_userNameLabel->setTextColor(skinColor(SkinPalette::b));
    m_userNameLabel->setFont(pf::Font::system(15));

    m_userLevelLabel = new pf::Label(content);
    m_userLevelLabel->setBackgroundColor(Qt::transparent);
    m_userLevelLabel->setAutoresizingMask(FlexibleBottomMargin);
    m_userLevelLabel->setNumberOfLines(1);
    m_userLevelLabel->setTextColor(kLevelColor);
    m_userLevelLabel->setFont(pf::Font::boldSystem(12));

    m_timeLabel = new pf::Label(content);
    m_timeLabel->setBackgroundColor(Qt::transparent);
    m_timeLabel->setAutoresizingMask(FlexibleLeftMargin | FlexibleBottomMargin);
    m_timeLabel->setFont(pf::Font::system(12));
    m_timeLabel->setTextColor(skinColor(SkinPalette::c));
    m_timeLabel->setTextAlignment(pf::TextAlignment::Right);

    m_emojiLabel = emojiLabelDefault(content);

    // The origin is provisional: setComment moves the badge to the time label's right edge before
    // showing it.
    m_topPropertyLabel = propertyLabelWithOrigin(QPointF(kBadgeX, kMargin), PinnedBadgeText, kBadgeColor);
    content->addSubview(m_topPropertyLabel);
}

void JVSDCommentListCell::buildUploaderStyle()
{
    pf::View *content = contentView();
    const qreal width = content->bounds().width();
    const qreal middle = content->bounds().center().y();
    // Centred on the content's height at construction; the flexible top and bottom margins keep it
    // centred when the row is resized later.
    m_userImageView = CommentAvatar::make(QRectF(kMargin, middle - kAvatarSide / 2, kAvatarSide, kAvatarSide),
                                  FlexibleRightMargin | FlexibleTopMargin | FlexibleBottomMargin, content);
    const std::shared_ptr<JurvanUser> user = JurvanSDLibraryAccount::getCurrentUser();
    if (user)
        CommentAvatar::load(m_userImageView, user->userAvatar, {});

    const auto button = [&](qreal x, const QString &image, void (JVSDCommentListCell::*tapped)()) {
        auto *made = new pf::Button(QRectF(x, middle - kButtonSide / 2, kButtonSide, kButtonSide), content);
        made->setAutoresizingMask(FlexibleLeftMargin | FlexibleTopMargin | FlexibleBottomMargin);
        made->setImage(UIImageThemes::imageWithCurrentThemeNamed(image));
        // The inner lambda copies the member pointer, since it runs long after the references
        // captured by the outer one have gone.
        made->addTarget(this, pf::Control::TouchUpInside, [this, tapped](pf::Control *) { (this->*tapped)(); });
        return made;
    };
    // Placed from the right edge inwards, so the cancel button comes first. In a content 320 wide
    // it starts at 320 - 10 - 22 = 288, and the retry button at 288 - 17 - 22 = 249.
    m_cancelButton = button(width - kMargin - kButtonSide, QStringLiteral("image_button_cancel.png"),
                            &JVSDCommentListCell::cancelButtonTapped);
    m_reuploadButton = button(m_cancelButton->frame().left() - kButtonGap - kButtonSide,
                              QStringLiteral("image_button_submitFailed.png"), &JVSDCommentListCell::reuploadButtonTapped);

    // The status text takes what is left between avatar and retry button: from 45 + 9 = 54 to 249
    // in a content 320 wide, 195 points.
    const qreal statusLeft = m_userImageView->frame().right() + kStatusGap;
    m_userNameLabel = new pf::Label(QRectF(statusLeft, 0, m_reuploadButton->frame().left() - statusLeft,
                                           content->bounds().height()),
                                    content);
    m_userNameLabel->setAutoresizingMask(FlexibleHeight);
    m_userNameLabel->setBackgroundColor(Qt::transparent);
    m_userNameLabel->setTextAlignment(pf::TextAlignment::Left);
    m_userNameLabel->setFont(pf::Font::boldSystem(15));
}

// The label comes back hidden and without a parent, so the caller has to add it to a view and show
// it when needed.
pf::Label *JVSDCommentListCell::propertyLabelWithOrigin(const QPointF &origin, const QString &text, const QColor &color)
{
    auto *label = new pf::Label(QRectF(origin, QSizeF(25, 13)));
    label->setBackgroundColor(color);
    label->setText(text);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setTextColor(Qt::white);
    label->setFont(pf::Font::system(10));
    label->setNumberOfLines(1);
    label->setHidden(true);
    return label;
}

// Showing a comment

void JVSDCommentListCell::setComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // A null comment, or one with the id already shown, leaves the row as it is, so new data under
    // the same id is not picked up here.
    if (!comment || (m_comment && m_comment->commentId == comment->commentId))
        return;
    m_comment = comment;
    // The uploader row keeps the comment but shows nothing of it, having none of the labels filled
    // below.
    if (m_style == UploaderStyle)
        return;
    CommentAvatar::load(m_userImageView, comment->commentUserImage, {});

    // A source that is not a number becomes 0 in toLongLong. Whether an icon comes back for the
    // type decides if the name moves right to make room.
    const pf::Image icon = VendorAppearance::iconForVendorType(comment->source.toLongLong());
    const bool withSource = !icon.isNull();
    if (withSource) {
        m_sourceImageView->setFrame(QRectF(kContentLeft, kNameTop, kSourceSide, kSourceSide));
        m_sourceImageView->setImage(icon);
        m_sourceImageView->setCornerRadius(kSourceSide / 2);
        m_sourceImageView->setClipsToBounds(true);
    }
    // Set in both directions, because a reused cell may still show the icon of its previous
    // comment.
    m_sourceImageView->setHidden(!withSource);

    const bool named = !comment->commentUserName.isEmpty();
    m_userNameLabel->setHidden(!named);
    m_userLevelLabel->setHidden(!named);
    if (named)
        showName(withSource);

    const QString time = UtilHelper::getArticleIntervalString(double(comment->createTimeInterval));
    if (!time.isEmpty()) {
        m_timeLabel->setFrame(
            QRectF(contentView()->bounds().width() - kMargin - kTimeWidth, kTimeTop, kTimeWidth, kTimeHeight));
        m_timeLabel->setText(time);
    }

    if (comment->isPin) {
        QRectF badge = m_topPropertyLabel->frame();
        // Aligned to the right edge of the time label and to the top of the row. In a content 320
        // wide the time ends at 310, so the 25-point badge starts at 285. This has to follow the
        // placing of the time label.
        badge.moveTopLeft(QPointF(m_timeLabel->frame().right() - badge.width(), 0));
        m_topPropertyLabel->setFrame(badge);
    }
    m_topPropertyLabel->setHidden(!comment->isPin);

    // The content starts below the name, or below the time when the author has no name.
    const qreal top = (named ? m_userNameLabel->frame().bottom() : m_timeLabel->frame().bottom()) + kRowGap;
    if (comment->isAudio) {
        // With text, showText runs first and returns the place for the bubble below it; without
        // text the bubble takes the content's top itself.
        showVoice(comment->commentText.isEmpty() ? top : showText(top));
    } else {
        // An earlier comment's bubble is just hidden here; showVoice replaces it at the next voice
        // comment.
        if (m_audioCommentView)
            m_audioCommentView->setHidden(true);
        showText(top);
    }
}

void JVSDCommentListCell::showName(bool withSource)
{
    // Each label is measured once (its lines kept for drawing) and placed once.
    m_userLevelLabel->setText(QStringLiteral("Lv.%1").arg(m_comment->userLevel));
    const QSizeF level = m_userLevelLabel->sizeThatFits(QSizeF());
    m_userNameLabel->setText(m_comment->commentUserName);
    // The level is measured first and kept whole, while the name gives way. With an icon and a
    // level 30 wide the name gets at most 175 - 30 - 26 = 119 from x = 81; without an icon, 145
    // from x = 55. Either way it ends by 200 and the level by 235, where the time begins in a
    // content 320 wide.
    const qreal room = kNameRoom - level.width() - (withSource ? kSourceSide + kSourceGap : 0);
    const qreal width = std::min(m_userNameLabel->sizeThatFits(QSizeF()).width(), room);
    const qreal x = withSource ? kContentLeft + kSourceSide + kSourceGap : kContentLeft;
    const QRectF name(x, kNameTop, width, kNameHeight);
    m_userNameLabel->setFrame(name);
    // Bottoms are aligned, so the smaller level text sits low beside the name instead of at its
    // top.
    m_userLevelLabel->setFrame(QRectF(QPointF(name.right() + kLevelGap, name.bottom() - level.height()), level));
}

qreal JVSDCommentListCell::showText(qreal top)
{
    // showVoice may have hidden the label for an earlier comment without text.
    m_emojiLabel->setHidden(false);
    // The label fits itself to the text where it stands; it is moved once, with its rounded size.
    m_emojiLabel->setText(m_comment->commentText);
    const QRectF fitted(QPointF(kContentLeft, top), PointRounding::up(m_emojiLabel->frame().size()));
    if (m_emojiLabel->frame() != fitted)
        m_emojiLabel->setFrame(fitted);
    // The next free top, needed when a voice bubble follows; a plain text row ignores it.
    return fitted.bottom() + kRowGap;
}

void JVSDCommentListCell::showVoice(qreal top)
{
    if (m_comment->commentText.isEmpty())
        m_emojiLabel->setHidden(true);
    if (m_audioCommentView) {
        // deleteLater waits for the event loop, so the old bubble is taken out of the row first
        // and cannot show beside the new one. A new view is made each time because id, duration
        // and likes are given to its constructor.
        m_audioCommentView->removeFromSuperview();
        m_audioCommentView->deleteLater();
    }
    m_audioCommentView = new AudioPlayView(QRectF(QPointF(kContentLeft, top), voiceBubbleSize()), m_comment->commentId,
                                           m_comment->duration, m_comment->commentLikesCount);
    contentView()->addSubview(m_audioCommentView);
}

qreal JVSDCommentListCell::heightForCellWithComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!comment)
        return 0;
    qreal height = comment->commentUserName.isEmpty() ? kTopWithoutName : kTopWithName;
    // A label without a parent, owned here and freed on return.
    std::unique_ptr<RLBEmojiLabel> label(emojiLabelDefault());
    const auto textHeight = [&] {
        label->setText(comment->commentText);
        return PointRounding::up(label->frame().height());
    };
    // The gap is added just between text and bubble. With a name and text 20 high, a text comment
    // gives 38 + 20 + 15 = 73, and a voice comment 38 + 20 + 10 + 15 = 83 plus the bubble. A text
    // comment with no text is 53 high.
    if (comment->isAudio) {
        if (!comment->commentText.isEmpty())
            height += textHeight() + kRowGap;
        height += voiceBubbleSize().height();
    } else if (!comment->commentText.isEmpty()) {
        height += textHeight();
    }
    return height + kBottom;
}

// The uploader row

void JVSDCommentListCell::setUploaderToUpload()
{
    if (m_style != UploaderStyle)
        return;
    // No buttons while sending: cancel and retry are offered again by setUploaderToFaile.
    m_cancelButton->setHidden(true);
    m_reuploadButton->setHidden(true);
    m_userNameLabel->setText(SendingText);
    m_userNameLabel->setTextColor(skinColor(SkinPalette::b));
}

void JVSDCommentListCell::setUploaderToFaile()
{
    if (m_style != UploaderStyle)
        return;
    m_cancelButton->setHidden(false);
    m_reuploadButton->setHidden(false);
    m_userNameLabel->setText(FailedText);
    m_userNameLabel->setTextColor(skinColor(SkinPalette::e));
}

void JVSDCommentListCell::post(const QString &name)
{
    // The variant holds a plain QObject pointer, so observers have to read it as that type and
    // cast it to the cell. It does not own the cell and is of use just while the cell lives.
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(static_cast<QObject *>(this)));
}

void JVSDCommentListCell::userImageViewTapped()
{
    post(kJVSDCommentListCellAvatarTapped);
}

void JVSDCommentListCell::cancelButtonTapped()
{
    post(kJVSDCommentListUploaderCancelNotification);
}

void JVSDCommentListCell::reuploadButtonTapped()
{
    post(kJVSDCommentListUploaderReuploadNotification);
}
