/*
 * Keeps a forum page's comment bar in step with a single state object. Taps, text bar callbacks
 * and picker results change m_state, and applyState then rewrites the views from it, places the
 * bar and hands the keyboard over. Keyboard moves and text growth skip the state and go straight
 * to moveToPlace, which works out the frame from the stored lift and text height. Sending passes
 * the text, pictures and reply target to m_uploads, whose two callbacks either clear the draft or
 * leave it for another try. Handlers must therefore change the state before they call applyState,
 * and rebuild the picture strip when the picture list changes.
 */
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/EmoticonTextEditing.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Forum/ForumDetail/FeedForumAlbumViewController.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewController.h"
#include "ViewControllers/Shared/Share/AlbumViewControllerPresentation.h"

#include <algorithm>

namespace {

using Panel = ForumCommentBarState::Panel;
using Mode = ForumCommentBarState::Mode;

constexpr qreal kToggleWidthText = 60;
constexpr qreal kToggleWidthVoice = 25;
constexpr qreal kToggleHeight = 40;
constexpr qreal kAlbumButtonWidth = 25;
// The text-mode width less the album button's, 60 - 25: the part of the toggle left for its own
// image.
constexpr qreal kToggleImageShift = 35;
constexpr qreal kBorderRadius = 6;
constexpr qreal kBadgeSize = 15;
constexpr qreal kBadgeCentreY = 11.5;
constexpr qreal kTileSize = 70;
// One tile and the gap after it, 70 + 15, so tiles start at x = 15, 100 and 185.
constexpr qreal kTileStep = 85;
constexpr qreal kTileInset = 15;
constexpr qreal kThumbnailGap = 10;
constexpr qreal kStripBottom = 25;
const QPointF kRecorderOrigin(50, 3);
const QString OnlyPicturesText = QStringLiteral("对不起，现在仅支持选取图片");
const QString VoiceFailedText = QStringLiteral("上传评论失败，请重试");
const QString TileImages[] = {QStringLiteral("icon_emoticon_public.png"), QStringLiteral("icon_camera.png"),
                              QStringLiteral("icon_album.png")};

pf::Image named(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

// The text set here is a starting value; applyState replaces it with the state's placeholder
// before the constructor ends.
pf::Label *placeholderLabel()
{
    auto *label = new pf::Label(QRectF(52, 7, 253, 30));
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(16));
    label->setText(ForumCommentBarState::PostPlaceholder);
    label->setTextColor(QColor::fromRgbF(0.8, 0.8, 0.8));
    return label;
}

// Builds a tile without a parent; the caller hands it over with addSubview. The index picks the
// image, the title and the place in the row, so it must be valid in both TileImages and
// TileTitles.
pf::View *iconTile(int index, const std::function<void()> &tapped)
{
    auto *tile = new pf::View(QRectF(kTileInset + kTileStep * index, kTileInset, kTileSize, kTileSize));
    tile->setBackgroundColor(QColor(179, 179, 179));
    tile->setCornerRadius(2);
    tile->setTag(index);
    // Half a unit smaller on each side than the darker tile behind it, so the tile's edge shows as
    // a thin border.
    auto *inner = new pf::View(tile->bounds().adjusted(0.5, 0.5, -0.5, -0.5), tile);
    inner->setBackgroundColor(QColor(239, 239, 244));
    inner->setCornerRadius(2);
    inner->setClipsToBounds(true);
    inner->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    // The icon fills y = 10 to 35 and the title takes the lower 35 of the 70, so the two meet
    // without overlapping.
    auto *icon = new pf::ImageView(QRectF(0, 10, kTileSize, 25), tile);
    icon->setImage(named(TileImages[index]));
    icon->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    icon->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    auto *title = new pf::Label(QRectF(0, kTileSize - 35, kTileSize, 35), tile);
    title->setBackgroundColor(Qt::transparent);
    title->setText(ForumCommentBar::TileTitles.at(index));
    title->setTextAlignment(pf::TextAlignment::Center);
    title->setTextColor(QColor(128, 128, 128));
    title->setFont(pf::Font::system(15));
    title->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    auto *tap = new pf::TapGestureRecognizer(tile);
    tap->addAction([tapped](pf::GestureRecognizer *) { tapped(); });
    tile->addGestureRecognizer(tap);
    return tile;
}

// A forum post's comments are uploaded as Article; the return after the switch also gives every
// path a value.
CommentUploadSession::Subject uploadSubject(ForumCommentBar::Target target)
{
    switch (target) {
    case ForumCommentBar::Target::Shop:
        return CommentUploadSession::Subject::Shop;
    case ForumCommentBar::Target::ServiceProvider:
        return CommentUploadSession::Subject::ServiceProvider;
    case ForumCommentBar::Target::ForumPost:
        break;
    }
    return CommentUploadSession::Subject::Article;
}

} // namespace

// The page must not be null, since its view is used at once. The order matters: the frame is set
// before the build methods because they read bounds().width(), and the bar joins the page's view
// before applyState because moveToPlace does nothing without a superview.
ForumCommentBar::ForumCommentBar(JVBaseViewController *page, const QString &articleId, Target target)
    : m_page(page), m_target(target)
{
    setBackgroundColor(Qt::transparent);
    if (hasShopLook())
        m_state.setPostPlaceholder(ShopPlaceholder);
    // Parented to the bar, so the session cannot outlive the object its callbacks capture.
    m_uploads = new CommentUploadSession(
        articleId,
        {[this](const std::shared_ptr<JurvanAudioComment> &comment) { uploadSucceeded(comment); },
         [this](const QString &message) { uploadFailed(message); }},
        this);
    m_uploads->setSubject(uploadSubject(target));
    // At rest from the start: the first placing has nothing to animate.
    pf::View *area = page->view();
    const QRectF room = area->bounds();
    // The frame is taller than what is seen: the text bar sits on the page's bottom edge and the
    // panel area hangs below it, ready to be raised by moving this one view.
    setFrame(QRectF(0, room.height() - m_textHeight, room.width(), m_textHeight + State::kPanelHeight));
    setAutoresizingMask(FlexibleWidth | FlexibleTopMargin);
    buildTextBar();
    buildBadge();
    buildIconActionSheet();
    buildEmoticonSelector();
    area->addSubview(this);

    // Attached to the page's view, not to the bar, because the taps it must catch land outside the
    // bar. The bar is its delegate and filters out touches on itself.
    m_dismissRecognizer = new pf::TapGestureRecognizer(this);
    m_dismissRecognizer->setDelegate(this);
    m_dismissRecognizer->addAction([this](pf::GestureRecognizer *) { dismissKeyboard(); });
    area->addGestureRecognizer(m_dismissRecognizer);

    m_keyboard.setWillChangeFrame([this](const KeyboardMove &move) { keyboardWillChangeFrame(move); });
    m_keyboard.start();
    applyState();
}

ForumCommentBar::~ForumCommentBar()
{
    // thumbnailTapped registers a block that captures this; without the removal a later album
    // deletion would call into a destroyed bar.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Building ---------------------------------------------------------------------------------------

void ForumCommentBar::buildTextBar()
{
    // The placeholder label is given at construction and reached later through placeHolderLable().
    // Growth is reported to jurvanTextViewShouldChangeFrame, which places the bar.
    m_textBar = new JVSDTextView(QRectF(0, 0, bounds().width(), m_textHeight), placeholderLabel(), this);
    m_textBar->setAutoresizingMask(FlexibleWidth);
    m_textBar->setMaxNumberOfLines(2);
    m_textBar->setGrowingAnimate(true);
    m_textBar->setDelegate(this);
    m_textBar->setReturnKeyType(pf::ReturnKeyType::Send);
    m_textBar->borderImageView()->setImage(JVSDTextView::resizableFlatRoundedBorderImageWithCornerRadius(kBorderRadius));
    m_textBar->backgroundView()->setImage(JVSDTextView::resizableFlatImageWithBackgroundColor(skinColor(SkinPalette::m)));
    // Opaque: the floors scrolling under the bar must not show through it.
    // This view follows the keyboard, the text bar inside it.
    m_textBar->removeObserver();

    m_toggleButton = new pf::Button(QRectF(0, 0, kToggleWidthText, kToggleHeight));
    // Clipping is what hides the album button in voice mode: it starts at x = 35 inside this
    // button, past the 25 the button is narrowed to.
    m_toggleButton->setClipsToBounds(true);
    m_toggleButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { toggleButtonTapped(); });
    // A child of the toggle button, filling its right end from x = 35 to 60; the toggle's own
    // image is moved left to make room.
    m_albumButton = new pf::Button(
        QRectF(kToggleWidthText - kAlbumButtonWidth, 0, kAlbumButtonWidth, kToggleHeight), m_toggleButton);
    m_albumButton->setImage(named(QStringLiteral("image_button_public_album.png")));
    m_albumButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { albumButtonTapped(); });
    m_textBar->setLeftViewInsets(QMarginsF(10, 0, 15, 0));
    m_textBar->setLeftView(m_toggleButton);

    m_sendButton = new pf::Button(QRectF(0, 0, 60, kToggleHeight));
    const bool shop = hasShopLook();
    m_sendButton->setTitle(shop ? ShopSendTitle : SendTitle);
    m_sendButton->titleLabel()->setFont(pf::Font::system(15));
    m_sendButton->setTitleColor(skinColor(shop ? SkinPalette::d : SkinPalette::a));
    m_sendButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { sendButtonTapped(); });
    m_textBar->setRightView(m_sendButton);

    // Given an origin but no size here. It lies over the text bar and stays hidden until applyMode
    // switches to voice.
    m_audioRecordView = new AudioRecordView(QRectF(kRecorderOrigin, QSizeF()), m_textBar);
    m_audioRecordView->setAutoresizingMask(FlexibleLeftMargin | FlexibleTopMargin);
    m_audioRecordView->setDelegate(this);
    m_audioRecordView->setHidden(true);
}

// Centred on the album button's right edge.
void ForumCommentBar::buildBadge()
{
    // With the left inset of 10 and the toggle's 60 the edge is at x = 70, so the badge runs from
    // 62.5 to 77.5 across and from 4 to 19 down.
    const qreal albumRight = m_textBar->leftViewInsets().left() + kToggleWidthText;
    m_badge = new pf::View(QRectF(albumRight - kBadgeSize / 2, kBadgeCentreY - kBadgeSize / 2, kBadgeSize, kBadgeSize),
                           m_textBar);
    m_badge->setBackgroundColor(Qt::transparent);
    auto *background = new pf::ImageView(m_badge->bounds(), m_badge);
    background->setImage(named(QStringLiteral("forum_comment_imgcnt_bg")));
    auto *count = new pf::Label(m_badge->bounds(), m_badge);
    // applyState finds the count label by this tag, as no member points to it.
    count->setTag(kBadgeLabelTag);
    count->setFont(pf::Font::system(12));
    count->setTextColor(Qt::white);
    count->setBackgroundColor(Qt::transparent);
    count->setTextAlignment(pf::TextAlignment::Center);
    m_badge->setHidden(true);
}

void ForumCommentBar::buildIconActionSheet()
{
    m_iconActionSheet = new pf::View(QRectF(0, m_textHeight, bounds().width(), State::kPanelHeight), this);
    m_iconActionSheet->setBackgroundColor(QColor(250, 250, 250));
    m_iconActionSheet->setAutoresizingMask(FlexibleWidth);
    // The tile number is captured by value and comes back to iconTileTapped, whose cases follow
    // the order of TileTitles. A new title needs an image in TileImages and a case there as well.
    for (int tile = 0; tile < TileTitles.size(); ++tile)
        m_iconActionSheet->addSubview(iconTile(tile, [this, tile] { iconTileTapped(tile); }));
    // With a panel 216 high the strip starts at 216 - 25 - 85 = 106, clear of the tiles, which end
    // at 85.
    m_imageScrollView = new pf::ScrollView(
        QRectF(0, State::kPanelHeight - kStripBottom - kThumbnailSize, bounds().width(), kThumbnailSize),
        m_iconActionSheet);
    m_imageScrollView->setScrollsToTop(false);
    m_imageScrollView->setShowsHorizontalScrollIndicator(false);
    m_imageScrollView->setAutoresizingMask(FlexibleWidth);
}

void ForumCommentBar::buildEmoticonSelector()
{
    // Only the position is given here, with zero width and height; moveToPlace later moves the
    // selector and keeps whatever size it has.
    m_emoticonSelector = new JurvanEmoticonSelector(QRectF(0, m_textHeight, 0, 0), this);
    m_emoticonSelector->setDelegate(this);
    m_emoticonSelector->setEmoticonBundleIds(
        JurvanEmoticonManager::globalEmoticons().bundleIdsForEmoticonType(JurvanEmoticonBundle::Png));
}

QRectF ForumCommentBar::barFrameInPage() const
{
    // The view's own frame also covers the panel area below, so the height is cut down to the text
    // bar's.
    return QRectF(frame().topLeft(), QSizeF(frame().width(), barHeight()));
}

// The hold-to-talk button needs one line; the text keeps its lines for the way back.
qreal ForumCommentBar::barHeight() const
{
    return m_state.mode() == Mode::Voice ? State::kBarHeight : m_textHeight;
}

// States -----------------------------------------------------------------------------------------

void ForumCommentBar::applyState(bool moveResponder)
{
    // Safe to call repeatedly with the same state: the mode, the move and the responder change are
    // each skipped when already in place. At most one of the two panels is shown, and for the
    // other panel values both are hidden.
    applyMode();
    const Panel panel = m_state.panel();
    m_iconActionSheet->setHidden(panel != Panel::Pictures);
    m_emoticonSelector->setHidden(panel != Panel::Emoticons);
    m_textBar->placeHolderLable()->setText(m_state.placeholder());
    // The badge counts for the album button, which voice mode covers.
    const QString badge = m_state.badgeText();
    m_badge->setHidden(badge.isEmpty() || m_state.mode() == Mode::Voice);
    if (auto *count = qobject_cast<pf::Label *>(m_badge->viewWithTag(kBadgeLabelTag)))
        count->setText(badge);
    // Off while the bar is at rest, so ordinary taps on the page do not pass through the dismiss
    // handler.
    m_dismissRecognizer->setEnabled(m_state.isRaised());
    moveToPlace(kMoveSeconds, 0);
    // The responder last: its questions come back here and find the state already set.
    if (!moveResponder)
        return;
    // Taking the keyboard asks jurvanTextViewShouldBeginEditing, which finds the panel already set
    // to Keyboard and does not call back into applyState. Giving it up ends in
    // jurvantextViewDidEndEditing, which returns early because the panel is no longer Keyboard.
    if (panel == Panel::Keyboard && !m_textBar->isFirstResponder())
        m_textBar->becomeFirstResponder();
    else if (panel != Panel::Keyboard && m_textBar->isFirstResponder())
        m_textBar->resignFirstResponder();
}

void ForumCommentBar::applyMode()
{
    const bool voice = m_state.mode() == Mode::Voice;
    // The tag records the mode last shown, so the views are touched only on a real change.
    // buildTextBar sets no tag, which lets the first call through to give the toggle its image.
    if (m_toggleButton->tag() == (voice ? kVoiceModeTag : kTextModeTag))
        return;
    QRectF toggle = m_toggleButton->frame();
    toggle.setWidth(voice ? kToggleWidthVoice : kToggleWidthText);
    m_toggleButton->setFrame(toggle);
    m_toggleButton->setTag(voice ? kVoiceModeTag : kTextModeTag);
    // In text mode the image is pulled left, away from the album button at the right end. In voice
    // mode the button is just wide enough for its image and needs no shift.
    m_toggleButton->setImageEdgeInsets(voice ? QMarginsF() : QMarginsF(-kToggleImageShift, 0, 0, 0));
    m_toggleButton->setImage(named(voice ? QStringLiteral("icon_textComment.png") : QStringLiteral("audio_record.png")));
    // The same button is handed over again because its width has changed, to 25 for voice or 60
    // for text.
    m_textBar->setLeftView(m_toggleButton);
    m_audioRecordView->setHidden(!voice);
    // The recorder must be in front of the text bar's other subviews to take the touches, and the
    // send button goes because a clip is sent when recording stops.
    if (voice) {
        m_textBar->hideRightViews();
        m_textBar->bringSubviewToFront(m_audioRecordView);
    } else {
        m_textBar->showAllViews();
    }
}

void ForumCommentBar::moveToPlace(double duration, int curve)
{
    const pf::View *area = superview();
    if (!area)
        return;
    // Example: on a page 500 high with a lift of 216 and a bar of 50, bottom is 284, the frame
    // starts at 234 and is 266 high, so the panel ends exactly at the page's bottom.
    const QRectF page = area->bounds();
    const qreal height = barHeight();
    const qreal bottom = page.height() - m_state.barLift(m_keyboardLift);
    const QRectF target(0, bottom - height, page.width(), height + State::kPanelHeight);
    // The subviews are placed at once, before the early return, because the bar's height can
    // change inside while the outer frame is already right. Only the outer frame is animated.
    m_textBar->setFrame(QRectF(0, 0, page.width(), height));
    m_iconActionSheet->setFrame(QRectF(0, height, page.width(), State::kPanelHeight));
    m_emoticonSelector->setFrame(QRectF(QPointF(0, height), m_emoticonSelector->frame().size()));
    if (target == frame())
        return;
    if (duration <= 0) {
        setFrame(target);
        return;
    }
    // The curve number goes into the options from bit 16 up, as in UIKit's animation options.
    pf::ViewAnimation::animate(duration, 0, pf::ViewAnimation::Options(curve << 16), [this, target] { setFrame(target); });
}

void ForumCommentBar::keyboardWillChangeFrame(const KeyboardMove &move)
{
    const pf::View *area = superview();
    if (!area)
        return;
    // The lift is kept in a member because later calls from applyState need it too; barLift
    // decides from the current panel how much of it counts. Using the keyboard's own duration and
    // curve keeps the bar on its edge during the move.
    m_keyboardLift = move.liftIn(area);
    moveToPlace(move.seconds, move.curve);
}

// Transitions ------------------------------------------------------------------------------------

void ForumCommentBar::toggleButtonTapped()
{
    m_state.toggleMode();
    applyState();
}

void ForumCommentBar::albumButtonTapped()
{
    m_state.openPictures();
    applyState();
}

void ForumCommentBar::iconTileTapped(int tile)
{
    // The emoticon tile swaps the panel inside the bar; the other two present a controller over
    // the page and leave the state alone until pictures come back.
    switch (tile) {
    case 0:
        m_state.openEmoticons();
        applyState();
        break;
    case 1:
        presentCamera();
        break;
    case 2:
        presentAlbumPicker();
        break;
    default:
        break;
    }
}

void ForumCommentBar::replyToComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // A blocked reply returns before applyState, so the bar stays as it was and the toast is the
    // only effect.
    if (m_state.replyTo(comment) == State::ReplyResult::Blocked) {
        showToast(BlockedText, JVSDUtilitiesToast::kDefaultSeconds);
        return;
    }
    applyState();
}

void ForumCommentBar::commentOnPost()
{
    // Unlike a reply to a floor, this also empties what was typed so far.
    m_state.commentOnPost();
    m_textBar->setText(QString());
    applyState();
}

void ForumCommentBar::dismissKeyboard()
{
    // The text itself is kept in the text bar, so the state has to be told whether any is left.
    m_state.dismiss(m_textBar->hasText());
    applyState();
}

bool ForumCommentBar::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    // Reached with another panel when the reader taps the text field directly. The text bar is
    // already becoming first responder, so applyState must not ask for it again. When applyState
    // itself asked, the panel is Keyboard and nothing is left to do.
    if (m_state.panel() != Panel::Keyboard) {
        m_state.beginEditing();
        applyState(false);
    }
    return true;
}

void ForumCommentBar::jurvantextViewDidEndEditing(JVSDTextView *)
{
    // Another panel here means applyState took the keyboard away to show it or to lower the bar.
    // With Keyboard still set, the keyboard went by some other way and the state has to catch up.
    if (m_state.panel() != Panel::Keyboard)
        return;
    m_state.keyboardHidden();
    applyState(false);
}

// The bar grows upward: its bottom edge stays where it is.
bool ForumCommentBar::jurvanTextViewShouldChangeFrame(JVSDTextView *, const QRectF &frame)
{
    // The answer is false because moveToPlace sets the text bar's frame itself. If the text grows
    // from 40 to 60, the bar's top moves up by 20, without animation so that it keeps pace with
    // the typing. In voice mode the new height is stored but the bar stays one line high.
    m_textHeight = frame.height();
    moveToPlace(0, 0);
    return false;
}

bool ForumCommentBar::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *, const pf::Touch &touch)
{
    const pf::View *area = superview();
    if (!area)
        return false;
    // The touch comes in window coordinates; the null view stands for the window, and the result
    // is in the same space as the bar's frame.
    const QPointF point = area->convertPointFrom(touch.windowPosition, nullptr);
    // With a panel up, the whole frame counts as the bar, so taps on tiles and emoticons do not
    // lower it. With the keyboard up, just the text bar counts, because the panel area below it is
    // not in use.
    const QRectF shown = m_state.isRaised() && m_state.panel() != Panel::Keyboard ? frame() : barFrameInPage();
    return !shown.contains(point);
}

// Emoticons --------------------------------------------------------------------------------------

void ForumCommentBar::emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *, const QString &text)
{
    // Works on the text bar's content directly, since the text bar gives up first responder while
    // the emoticon panel is shown.
    EmoticonTextEditing::insertEmoticon(*m_textBar, text);
}

void ForumCommentBar::emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *)
{
    EmoticonTextEditing::deleteBackward(*m_textBar);
}

// Pictures ---------------------------------------------------------------------------------------

void ForumCommentBar::presentCamera()
{
    using Source = pf::ImagePickerController::SourceType;
    if (!m_page)
        return;
    // Checked before the picker is created, so a device without a camera gets a toast and nothing
    // is presented.
    if (!pf::ImagePickerController::isSourceTypeAvailable(Source::Camera)) {
        showToast(NoCameraText, JVSDUtilitiesToast::kDefaultSeconds);
        return;
    }
    auto *camera = new pf::ImagePickerController(Source::Camera);
    camera->setDelegate(this);
    m_page->presentViewController(camera, true);
}

void ForumCommentBar::presentAlbumPicker()
{
    if (!m_page)
        return;
    // The picker starts from the pictures already chosen and hands back a full list that replaces
    // them.
    auto *picker = new JurvanMultiImagePickerViewController(State::kAlbumLimit, m_state.pictures());
    picker->setPickerDelegate(this);
    m_page->presentViewController(picker, true);
}

// A camera photo joins whatever is picked, past the album's limit too; once it is in the saved
// photos, that file is its address.
void ForumCommentBar::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture)
{
    // Returns without dismissing, so the picker stays up for another choice.
    if (picture.isNull()) {
        showToast(OnlyPicturesText, JVSDUtilitiesToast::kDefaultSeconds);
        return;
    }
    const auto draftImage = JurvanDraftImage::withOriginImage(picture);
    m_state.addPicture(draftImage);
    reloadPostImages();
    applyState();
    // The picture is already in the strip and does not wait for this. The callback holds the draft
    // image by shared pointer, so it stays valid even if the picture is removed before the save
    // ends. When saving fails, the draft simply gets no address.
    pf::PhotoLibrary::writeImageToSavedPhotosAlbum(picture, this,
                                                   [draftImage](const QUrl &assetURL, const std::optional<pf::Error> &error) {
                                                       if (!error && assetURL.isValid())
                                                           draftImage->setAssetURL(assetURL);
                                                   });
    if (picker)
        picker->dismissViewController(true);
}

void ForumCommentBar::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

void ForumCommentBar::imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                                   const QList<pf::CodingPtr> &images)
{
    // Replaces the list instead of adding to it, so pictures deselected in the picker disappear
    // from the strip as well.
    m_state.setPictures(images);
    reloadPostImages();
    applyState();
    if (picker)
        picker->dismissViewController(true);
}

void ForumCommentBar::reloadPostImages()
{
    // Works on a copy of the list, because removeFromSuperview changes the scroll view's own.
    // deleteLater lets an event that a thumbnail is still handling finish first.
    const QList<pf::View *> old = m_imageScrollView->subviews();
    for (pf::View *thumbnail : old) {
        thumbnail->removeFromSuperview();
        thumbnail->deleteLater();
    }
    const QList<pf::CodingPtr> &pictures = m_state.pictures();
    for (int i = 0; i < pictures.size(); ++i) {
        // Thumbnails start at x = 10, 105, 200 and so on, a step of 85 + 10.
        auto *thumbnail = new pf::ImageView(
            QRectF(kThumbnailGap + (kThumbnailSize + kThumbnailGap) * i, 0, kThumbnailSize, kThumbnailSize));
        thumbnail->setTag(i);
        thumbnail->setClipsToBounds(true);
        thumbnail->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        thumbnail->setUserInteractionEnabled(true);
        // A picture of another type still gets its tile, without an image, so positions keep
        // matching the picture list.
        if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(pictures.at(i)))
            UIImageViewJurvanDraftImage::setImageWithDraftImage(*thumbnail, draftImage);
        auto *tap = new pf::TapGestureRecognizer(thumbnail);
        tap->addAction([this, i](pf::GestureRecognizer *) { thumbnailTapped(i); });
        thumbnail->addGestureRecognizer(tap);
        m_imageScrollView->addSubview(thumbnail);
    }
    // Leaves a gap after the last thumbnail: three pictures give 10 + 3 * 95 = 295, and the third
    // ends at 285.
    m_imageScrollView->setContentSize(
        QSizeF(kThumbnailGap + (kThumbnailSize + kThumbnailGap) * qreal(pictures.size()), kThumbnailSize));
}

void ForumCommentBar::thumbnailTapped(int index)
{
    // The index was fixed when the strip was built, so it is checked against the present list
    // before use.
    if (!m_page || index < 0 || index >= m_state.pictures().size())
        return;
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    // Removing first keeps a single registration however often the album is opened. It stays in
    // place until the next opening or the bar's destruction.
    center.removeObserver(this, AlbumBaseViewControllerDidDeleteImageNotification);
    center.addObserver(this, AlbumBaseViewControllerDidDeleteImageNotification,
                       [this](const pf::Notification &n) { albumDeletedPicture(n); });
    QList<AlbumBaseViewController::Picture> pictures;
    for (const pf::CodingPtr &picture : m_state.pictures())
        pictures.append(picture);
    auto *album = new FeedForumAlbumViewController(pictures);
    album->setCurrentPageIndex(index, false);
    AlbumViewControllerPresentation::presentAlbumViewController(m_page, album,
                                                                m_imageScrollView->viewWithTag(index));
}

// Any album may post it; only one of these pictures is taken out.
void ForumCommentBar::albumDeletedPicture(const pf::Notification &notification)
{
    // Pictures are matched by shared pointer, not by content, so the deleted object must be the
    // very one handed to the album in thumbnailTapped.
    const auto picture = notification.object().value<pf::CodingPtr>();
    if (!picture || !m_state.pictures().contains(picture))
        return;
    m_state.removePicture(picture);
    reloadPostImages();
    applyState();
}

// Sending ----------------------------------------------------------------------------------------

void ForumCommentBar::sendButtonTapped()
{
    // The send button and the keyboard's return key take the same path.
    jurvanTextViewDidReturn(m_textBar);
}

void ForumCommentBar::jurvanTextViewDidReturn(JVSDTextView *)
{
    if (!m_page || !UIViewControllerExtensions::isWeiboBinded(m_page))
        return;
    const QString text = m_textBar->text();
    // A send whose outcome is unknown is looked for by the next tap, whatever the bar holds.
    if (!m_uploads->isUnsettled() && !m_state.canSend(text)) {
        showToast(EmptyText, JVSDUtilitiesToast::kDefaultSeconds);
        return;
    }
    const auto result = m_uploads->sendPictureComment(text, m_state.pictures(), m_state.replyTarget());
    if (result == CommentUploadSession::SendResult::Busy) {
        showToast(CommentUploadSession::BusyText, JVSDUtilitiesToast::kDefaultSeconds);
        return;
    }
    // If an earlier voice send is still being looked for, its success must not clear the typed
    // text, so the flag changes only when a new send has really started.
    if (result == CommentUploadSession::SendResult::Started)
        m_sendingVoice = false; // a look again stays with the last send's kind
    showBusyToast(UploadingText);
}

bool ForumCommentBar::audioRecordViewShouldStartRecord(AudioRecordView *)
{
    // The same account check as for text, made before recording so that no clip is made that could
    // not be sent.
    return m_page && UIViewControllerExtensions::isWeiboBinded(m_page);
}

void ForumCommentBar::audioRecordViewDidStartRecord(AudioRecordView *)
{
    // The page's swipe back is off while recording. Both endings, stop and cancel, must turn it on
    // again, or the page would be left without it.
    if (m_page)
        m_page->disablePopGestureRecognizer();
}

void ForumCommentBar::audioRecordViewDidCancelRecord(AudioRecordView *)
{
    if (m_page)
        m_page->enablePopGestureRecognizer();
}

void ForumCommentBar::audioRecordViewDidStopWithAudioFileURL(AudioRecordView *, const QUrl &fileURL,
                                                             const QString &audioName, float duration)
{
    if (m_page)
        m_page->enablePopGestureRecognizer();
    // Only Started marks the pending send as voice; the flag later chooses between the success
    // paths and between the failure texts.
    switch (m_uploads->sendVoice(fileURL, audioName, duration, m_state.replyTarget())) {
    case CommentUploadSession::SendResult::Started:
        m_sendingVoice = true;
        showBusyToast(UploadingText);
        break;
    case CommentUploadSession::SendResult::Rechecking: // the last send is looked for, not this clip
        showBusyToast(UploadingText);
        break;
    case CommentUploadSession::SendResult::TooShort:
        showToast(TooShortText, 1);
        break;
    case CommentUploadSession::SendResult::Busy:
    case CommentUploadSession::SendResult::Empty:
        showToast(CommentUploadSession::BusyText, JVSDUtilitiesToast::kDefaultSeconds);
        break;
    case CommentUploadSession::SendResult::NoTarget: // the page always has its post
        break;
    }
}

void ForumCommentBar::uploadSucceeded(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Success without a comment object is handled as a failure; the empty message makes
    // uploadFailed use its fallback text.
    if (!comment) {
        uploadFailed(QString());
        return;
    }
    // A voice comment leaves the typed text and the strip untouched, so a draft begun before
    // switching to voice survives. A text or picture comment clears the text and rebuilds the
    // strip from the state.
    if (m_sendingVoice) {
        m_state.voiceSent();
    } else {
        m_state.commentSent();
        m_textBar->setText(QString());
        reloadPostImages();
    }
    applyState();
    // Covers text-only comments too, despite the name: anything but voice on a shop or
    // service-provider screen gets the longer text.
    const bool pictureComment = !m_sendingVoice && hasShopLook();
    showToast(pictureComment ? ShopPictureSentText : SentText, JVSDUtilitiesToast::kDefaultSeconds);
    // Told last, when the bar already shows its state after the send.
    if (ForumCommentBarDelegate *delegate = m_delegate.get())
        delegate->forumCommentBarDidPostComment(this, comment);
}

// The draft stays: the next send starts a new task, and pictures that got their ids keep them;
// unless the failed one may be on the server, which the next send looks for again.
void ForumCommentBar::uploadFailed(const QString &message)
{
    m_uploads->dropFailedSend();
    // A message from the session wins; otherwise the text depends on what kind of send was last
    // started.
    const QString fallback = m_sendingVoice ? VoiceFailedText : CommentUploadSession::PictureCommentFailedText;
    showToast(message.isEmpty() ? fallback : message, JVSDUtilitiesToast::kDefaultSeconds);
}

void ForumCommentBar::showToast(const QString &text, float seconds)
{
    // Shown in the page's view so that it is centred on the page and not in the bar. Once the page
    // is gone, nothing is shown.
    if (m_page)
        JVSDUtilitiesToast::showToastInView(m_page->view(), text, seconds, JVSDUtilitiesToast::kGravityCenter);
}

void ForumCommentBar::showBusyToast(const QString &text)
{
    // No duration is passed here; the timed toast from uploadSucceeded or uploadFailed follows
    // when the send ends.
    if (m_page)
        JVSDUtilitiesToast::showToastInView(m_page->view(), text, JVSDUtilitiesToast::kGravityCenter);
}
