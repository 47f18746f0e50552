#include "ViewControllers/Public/PublicInputBar.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/EmoticonTextEditing.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Public/PublicIconActionSheet.h"

namespace {

using Panel = PublicInputState::Panel;

constexpr qreal kModeWidthText = 60;
constexpr qreal kModeWidthVoice = 25;
constexpr qreal kInputButtonHeight = 40;
constexpr qreal kAlbumButtonWidth = 25;
constexpr qreal kSendButtonWidth = 60;
constexpr qreal kInputBorderRadius = 6;
constexpr quint64 kInputMaxLines = 3;
// The microphone sits at the mode button's left while the album button takes its right part.
const QMarginsF kTextModeImageInsets(-35, 0, 0, 0);
const QMarginsF kInputLeftViewInsets(10, 0, 15, 0);
const QPointF kRecorderOrigin(45, 3);
const QString MicrophoneImage = QStringLiteral("audio_record.png");
const QString KeyboardImage = QStringLiteral("icon_textComment.png");
const QString AlbumImage = QStringLiteral("image_button_public_album.png");

pf::Image inputBarImage(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

pf::Label *inputPlaceholder()
{
    auto *label = new pf::Label(QRectF(52, 7, 253, 30));
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(16));
    label->setText(QStringLiteral(""));
    label->setTextColor(QColor::fromRgbF(0.8, 0.8, 0.8));
    return label;
}

} // namespace

PublicInputBar::PublicInputBar(pf::View *screenView, Hooks hooks, QObject *parent)
    : QObject(parent), m_screenView(screenView), m_hooks(std::move(hooks))
{
    loadTextView();
    loadModeButton();
    loadPanels();
}

PublicInputBar::~PublicInputBar()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Building ---------------------------------------------------------------------------------------

void PublicInputBar::loadTextView()
{
    const QRectF room = m_screenView->bounds();
    m_textView =
        new JVSDTextView(QRectF(0, room.height() - kBarHeight, room.width(), kBarHeight), inputPlaceholder());
    m_textView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_textView->setMaxNumberOfLines(kInputMaxLines);
    m_textView->setGrowingAnimate(true);
    m_textView->setDelegate(this);
    m_textView->setReturnKeyType(pf::ReturnKeyType::Send);
    m_textView->borderImageView()->setImage(
        JVSDTextView::resizableFlatRoundedBorderImageWithCornerRadius(kInputBorderRadius));
    m_textView->backgroundView()->setImage(
        JVSDTextView::resizableFlatImageWithBackgroundColor(skinColor(SkinPalette::m)));

    m_sendButton = new pf::Button(QRectF(0, 0, kSendButtonWidth, kInputButtonHeight));
    m_sendButton->setTitle(SendTitle);
    m_sendButton->setTitleColor(skinColor(SkinPalette::a));
    m_sendButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { sendButtonTapped(); });
    m_textView->setRightView(m_sendButton);
    m_screenView->addSubview(m_textView);
}

void PublicInputBar::loadModeButton()
{
    m_modeButton = new pf::Button(QRectF(0, 0, kModeWidthText, kInputButtonHeight));
    m_modeButton->setTag(kTextModeTag);
    m_modeButton->setClipsToBounds(true);
    m_modeButton->setImage(inputBarImage(MicrophoneImage));
    m_modeButton->setImageEdgeInsets(kTextModeImageInsets);
    m_modeButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { toggleButtonTapped(); });
    m_albumButton = new pf::Button(
        QRectF(kModeWidthText - kAlbumButtonWidth, 0, kAlbumButtonWidth, kInputButtonHeight), m_modeButton);
    m_albumButton->setImage(inputBarImage(AlbumImage));
    m_albumButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { albumButtonTapped(); });
    m_textView->setLeftViewInsets(kInputLeftViewInsets);
    m_textView->setLeftView(m_modeButton);

    m_audioRecordView = new AudioRecordView(QRectF(kRecorderOrigin, QSizeF()), m_textView);
    m_audioRecordView->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleTopMargin);
    m_audioRecordView->setHidden(true);
    m_audioRecordView->setDelegate(this);
}

void PublicInputBar::loadPanels()
{
    const QRectF room = m_screenView->bounds();
    m_emoticonSelector = new JurvanEmoticonSelector();
    m_emoticonSelector->setAutoresizingMask(pf::View::FlexibleTopMargin);
    m_emoticonSelector->setDelegate(this);
    m_emoticonSelector->setEmoticonBundleIds(JurvanEmoticonManager::globalEmoticons().emoticonBundleIDs());
    m_screenView->addSubview(m_emoticonSelector);
    const qreal height = m_emoticonSelector->bounds().height();
    m_emoticonSelector->setCenter(QPointF(room.width() / 2, room.height() + height / 2));

    m_iconActionSheet = new PublicIconActionSheet(m_emoticonSelector->frame(),
                                                  [this](int tile) { iconActionSheetSubviewTapped(tile); });
    m_screenView->addSubview(m_iconActionSheet);
    pf::MainQueue::post(this, [this] { m_iconActionSheet->reloadIconActionSheetSubviews(); });
}

// Modes ------------------------------------------------------------------------------------------

void PublicInputBar::toggleButtonTapped()
{
    const bool toVoice = m_state.mode() == PublicInputState::Mode::Text;
    const PublicInputState::Moves moves = m_state.toggleMode(toVoice && passesLoginGate());
    if (m_state.mode() == PublicInputState::Mode::Voice && toVoice)
        setVoiceMode();
    else if (!toVoice)
        setTextMode();
    apply(moves);
}

void PublicInputBar::setVoiceMode()
{
    QRectF mode = m_modeButton->frame();
    mode.setWidth(kModeWidthVoice);
    m_modeButton->setFrame(mode);
    m_modeButton->setTag(kVoiceModeTag);
    m_modeButton->setImageEdgeInsets(QMarginsF());
    m_modeButton->setImage(inputBarImage(KeyboardImage));
    m_textView->setRevertToInitWhenResigned(true);
    m_textView->resignFirstResponder();
    m_textView->hideRightViews();
    m_audioRecordView->setHidden(false);
    m_textView->bringSubviewToFront(m_audioRecordView);
}

void PublicInputBar::setTextMode()
{
    QRectF mode = m_modeButton->frame();
    mode.setWidth(kModeWidthText);
    m_modeButton->setFrame(mode);
    m_modeButton->setTag(kTextModeTag);
    m_modeButton->setImageEdgeInsets(kTextModeImageInsets);
    m_modeButton->setImage(inputBarImage(MicrophoneImage));
    m_audioRecordView->setHidden(true);
    m_textView->showAllViews();
    m_textView->becomeFirstResponder();
}

bool PublicInputBar::passesLoginGate() const
{
    return !m_hooks.passesLoginGate || m_hooks.passesLoginGate();
}

// Panels -----------------------------------------------------------------------------------------

void PublicInputBar::emoticonButtonTapped()
{
    apply(m_state.showEmoticons());
}

void PublicInputBar::albumButtonTapped()
{
    if (!passesLoginGate())
        return;
    apply(m_state.showIcons(true));
}

void PublicInputBar::closePanels()
{
    const PublicInputState::Moves moves = m_state.closePanels(true);
    // A screen that covered this one (the picture picker) left the bar deaf to the keyboard:
    // it must hear the panel go down, or it stays where the panel held it.
    if (moves.post)
        m_textView->readdObserver();
    apply(moves);
}

void PublicInputBar::iconActionSheetSubviewTapped(int tile)
{
    if (tile == PublicIconActionSheet::Emoticons)
        emoticonButtonTapped();
    else if (m_hooks.pickPicture)
        m_hooks.pickPicture(tile);
}

void PublicInputBar::apply(const PublicInputState::Moves &moves)
{
    if (moves.emoticonsOut)
        emoticonSelectorMoveOutAnimation();
    if (moves.iconsOut)
        iconActionSheetMoveOutAnimation();
    if (moves.moveIn == Panel::None) {
        if (moves.post)
            postPanelMove(m_emoticonSelector, moves.post->direction);
        return;
    }
    pf::View *panel = moves.moveIn == Panel::Emoticons ? static_cast<pf::View *>(m_emoticonSelector)
                                                       : static_cast<pf::View *>(m_iconActionSheet);
    resignForPanel();
    if (moves.moveIn == Panel::Emoticons)
        emoticonSelectorMoveInAnimation();
    else
        iconActionSheetMoveInAnimation();
    // The keyboard goes down a turn later; the bar then rides the panel in its place.
    QPointer<pf::View> moving(panel);
    const int direction = moves.post ? moves.post->direction : PublicInputState::kDirectionIn;
    pf::MainQueue::post(this, [this, moving, direction] {
        m_textView->readdObserver();
        if (moving)
            postPanelMove(moving, direction);
    });
}

void PublicInputBar::resignForPanel()
{
    m_textView->removeObserver();
    m_textView->resignFirstResponder();
}

bool PublicInputBar::isEmoticonSelectorVisible() const
{
    return m_emoticonSelector->frame().top() < m_screenView->bounds().height();
}

bool PublicInputBar::isIconActionSheetVisible() const
{
    return m_iconActionSheet->frame().top() != m_screenView->bounds().height();
}

void PublicInputBar::emoticonSelectorMoveInAnimation()
{
    m_emoticonSelector->showInView(m_screenView);
}

void PublicInputBar::emoticonSelectorMoveOutAnimation()
{
    QPointer<JVSDTextView> bar(m_textView);
    m_emoticonSelector->dismissWithCompletion([bar] {
        if (bar)
            bar->readdObserver();
    });
}

void PublicInputBar::iconActionSheetMoveInAnimation()
{
    const qreal bottom = m_screenView->bounds().height();
    QRectF frame = m_iconActionSheet->frame();
    frame.moveTop(bottom);
    m_iconActionSheet->setFrame(frame);
    m_screenView->bringSubviewToFront(m_iconActionSheet);
    QPointer<PublicIconActionSheet> sheet(m_iconActionSheet);
    frame.moveTop(bottom - frame.height());
    pf::ViewAnimation::animate(kPanelSeconds, [sheet, frame] {
        if (sheet)
            sheet->setFrame(frame);
    });
}

void PublicInputBar::iconActionSheetMoveOutAnimation()
{
    QRectF frame = m_iconActionSheet->frame();
    frame.moveTop(m_screenView->bounds().height());
    QPointer<PublicIconActionSheet> sheet(m_iconActionSheet);
    pf::ViewAnimation::animate(kPanelSeconds, [sheet, frame] {
        if (sheet)
            sheet->setFrame(frame);
    });
}

void PublicInputBar::postPanelMove(pf::View *panel, int direction)
{
    KeyboardFollower::postPanelMove(panel, direction, kPanelSeconds);
}

// The text bar -----------------------------------------------------------------------------------

void PublicInputBar::sendButtonTapped()
{
    jurvanTextViewDidReturn(m_textView);
}

bool PublicInputBar::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    return passesLoginGate();
}

void PublicInputBar::jurvantextViewDidBeginEditing(JVSDTextView *)
{
    apply(m_state.closePanels(false));
}

void PublicInputBar::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    if (m_hooks.sendText)
        m_hooks.sendText(textView->text());
}

void PublicInputBar::jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double)
{
    if (m_hooks.willMove)
        m_hooks.willMove(textView->frame(), frame);
}

void PublicInputBar::jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &, double)
{
    if (m_hooks.didMove)
        m_hooks.didMove();
}

void PublicInputBar::emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *, const QString &text)
{
    if (!text.isEmpty())
        EmoticonTextEditing::insertEmoticon(*m_textView, text);
}

void PublicInputBar::emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *)
{
    EmoticonTextEditing::deleteBackward(*m_textView);
}

void PublicInputBar::emoticonSelectorDidSelectSticker(JurvanEmoticonSelector *, const QString &sticker,
                                                      const QString &bundlerId, const QString &stickerDesc)
{
    if (m_hooks.sendSticker)
        m_hooks.sendSticker(sticker, bundlerId, stickerDesc);
}

// The recorder -----------------------------------------------------------------------------------

void PublicInputBar::audioRecordViewDidStartRecord(AudioRecordView *)
{
    if (m_hooks.recordingChanged)
        m_hooks.recordingChanged(true);
}

void PublicInputBar::audioRecordViewDidCancelRecord(AudioRecordView *)
{
    if (m_hooks.recordingChanged)
        m_hooks.recordingChanged(false);
}

void PublicInputBar::audioRecordViewDidStopWithAudioFileURL(AudioRecordView *, const QUrl &fileURL,
                                                            const QString &audioName, float duration)
{
    if (m_hooks.recordingChanged)
        m_hooks.recordingChanged(false);
    if (m_hooks.sendVoice)
        m_hooks.sendVoice(fileURL, audioName, duration);
}
