/*
 * Builds a text bar, a voice recorder inside it and an emoticon panel within a given view, and
 * switches between typing, emoticons and voice. No state variable is kept: the current state is
 * worked out from the bar's hidden flag, the toggle's tag and the panel's position, so code that
 * changes one of these changes the state. Button taps go through the two input-state setters and
 * the panel animations, which hand the bar's place over between keyboard and panel. Moves of the
 * bar, finished text and recorder events are passed on to the delegate, if there is one.
 */
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/EmoticonTextEditing.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"

namespace {

// The emoticon key lies inside the toggle, from 35 to 35 + 25 = 60, so the text width of 60 just
// takes it in. The voice width of 25 ends before 35 and cuts the key off. Change these four values
// together.
constexpr qreal kToggleWidthText = 60;
constexpr qreal kToggleWidthVoice = 25;
constexpr qreal kButtonHeight = 40;
constexpr qreal kEmoticonButtonX = 35;
constexpr qreal kEmoticonButtonWidth = 25;
constexpr qreal kSendButtonWidth = 60;
constexpr qreal kBorderRadius = 6;
// The microphone sits at the toggle's left while the emoticon key takes its right part.
const QMarginsF kTextToggleImageInsets(-35, 0, 0, 0);
// QMarginsF takes left, top, right, bottom: 10 on the left and 15 on the right.
const QMarginsF kLeftViewInsets(10, 0, 15, 0);
const QPointF kRecorderOrigin(45, 3);
const QString MicrophoneImage = QStringLiteral("audio_record.png");
const QString KeyboardImage = QStringLiteral("icon_textComment.png");
const QString EmoticonImage = QStringLiteral("icon_emoticon.png");

// Looked up on each call rather than kept, so every icon swap asks for the image of the theme in
// force at that moment.
pf::Image replyBarImage(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

// The fixed frame spans 52 to 305 across and 7 to 37 down, inside the bar's height of 44. Its text
// starts empty and is filled in by startReply.
pf::Label *replyBarPlaceholder()
{
    auto *label = new pf::Label(QRectF(52, 7, 253, 30));
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(16));
    label->setTextColor(QColor::fromRgbF(0.8, 0.8, 0.8));
    return label;
}

} // namespace

// The screen view must not be null, since both loaders use its bounds at once. The delegate may be
// null, as each use tests it, and it is stored before the views that call back are built.
MessageReplyBar::MessageReplyBar(pf::View *screenView, MessageReplyBarDelegate *delegate, QObject *parent)
    : QObject(parent), m_screenView(screenView)
{
    m_delegate = delegate;
    loadTextView();
    loadEmoticonSelector();
}

MessageReplyBar::~MessageReplyBar()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Building ---------------------------------------------------------------------------------------

void MessageReplyBar::loadTextView()
{
    const QRectF room = m_screenView->bounds();
    // In a view 568 high the bar starts at 568 - 44 = 524. The flexible top margin set below keeps
    // it at the bottom edge when the view is resized.
    m_textView = new JVSDTextView(QRectF(0, room.height() - kBarHeight, room.width(), kBarHeight),
                                  replyBarPlaceholder());
    m_textView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_textView->setMaxNumberOfLines(2);
    m_textView->setGrowingAnimate(true);
    m_textView->setDelegate(this);
    m_textView->setReturnKeyType(pf::ReturnKeyType::Send);
    m_textView->borderImageView()->setImage(
        JVSDTextView::resizableFlatRoundedBorderImageWithCornerRadius(kBorderRadius));
    m_textView->backgroundView()->setImage(
        JVSDTextView::resizableFlatImageWithBackgroundColor(skinColor(SkinPalette::m)));
    m_textView->setHidden(true);

    m_toggleButton = new pf::Button(QRectF(0, 0, kToggleWidthText, kButtonHeight));
    // The tag has to be set from the start: toggleButtonTapped treats any value other than the
    // text tag as voice, so an unset tag would make the first tap go the wrong way.
    m_toggleButton->setTag(kTextStateTag);
    // Clipping is what hides the emoticon key in the voice state; nothing hides the key itself.
    m_toggleButton->setClipsToBounds(true);
    m_toggleButton->setImage(replyBarImage(MicrophoneImage));
    m_toggleButton->setImageEdgeInsets(kTextToggleImageInsets);
    m_toggleButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { toggleButtonTapped(); });
    m_emoticonButton =
        new pf::Button(QRectF(kEmoticonButtonX, 0, kEmoticonButtonWidth, kButtonHeight), m_toggleButton);
    m_emoticonButton->setImage(replyBarImage(EmoticonImage));
    m_emoticonButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { emoticonButtonTapped(); });
    m_textView->setLeftViewInsets(kLeftViewInsets);
    m_textView->setLeftView(m_toggleButton);

    m_sendButton = new pf::Button(QRectF(0, 0, kSendButtonWidth, kButtonHeight));
    m_sendButton->setTitle(SendTitle);
    m_sendButton->titleLabel()->setFont(pf::Font::system(15));
    m_sendButton->setTitleColor(skinColor(SkinPalette::d));
    m_sendButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { sendButtonTapped(); });
    m_textView->setRightView(m_sendButton);

    // Only the origin counts here: a default QSizeF is the invalid size, -1 by -1. As a child of
    // the text bar, the recorder disappears whenever the bar is hidden.
    m_audioRecordView = new AudioRecordView(QRectF(kRecorderOrigin, QSizeF()), m_textView);
    m_audioRecordView->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleTopMargin);
    m_audioRecordView->setDelegate(this);
    m_audioRecordView->setHidden(true);
    m_screenView->addSubview(m_textView);
}

void MessageReplyBar::loadEmoticonSelector()
{
    m_emoticonSelector = new JurvanEmoticonSelector();
    // Keeps the parked panel below the edge when the view grows. With a fixed top of 568, a view
    // growing to 668 would make isEmoticonSelectorVisible report true.
    m_emoticonSelector->setAutoresizingMask(pf::View::FlexibleTopMargin);
    m_emoticonSelector->setDelegate(this);
    m_emoticonSelector->setEmoticonBundleIds(
        JurvanEmoticonManager::globalEmoticons().bundleIdsForEmoticonType(JurvanEmoticonBundle::Png));
    m_screenView->addSubview(m_emoticonSelector);
    const QRectF room = m_screenView->bounds();
    const qreal height = m_emoticonSelector->bounds().height();
    // Puts the panel's top exactly on the view's bottom edge: with a view of 568 and a panel of
    // 216 the centre is 568 + 108 = 676 and the top 568.
    m_emoticonSelector->setCenter(QPointF(room.width() / 2, room.height() + height / 2));
}

// States -----------------------------------------------------------------------------------------

MessageReplyBar::State MessageReplyBar::state() const
{
    // Tested first because clearAndHide and putAway leave the tag alone, so a hidden bar may still
    // carry the voice tag.
    if (m_textView->isHidden())
        return State::Idle;
    if (m_toggleButton->tag() == kVoiceStateTag)
        return State::Voice;
    // TextKeyboard is the remaining case: it is also returned when the bar is shown in text mode
    // without focus.
    return isEmoticonSelectorVisible() ? State::TextEmoticons : State::TextKeyboard;
}

void MessageReplyBar::startReply(const QString &userName)
{
    // Shows the bar and drops a leftover voice state before focus is requested. If the panel is
    // up, gaining focus takes it down through jurvantextViewDidBeginEditing.
    setTextInputState();
    m_textView->becomeFirstResponder();
    // Null and empty differ: QString() keeps the old prompt, "abc" gives "回复 @abc:", and an empty
    // but non-null name gives "回复 @:".
    if (!userName.isNull())
        m_textView->placeHolderLable()->setText(PromptFormat.arg(userName));
}

void MessageReplyBar::setAudioInputState()
{
    // Only the width is changed, so the position given to the toggle by the text bar is kept.
    QRectF toggle = m_toggleButton->frame();
    toggle.setWidth(kToggleWidthVoice);
    m_toggleButton->setFrame(toggle);
    m_toggleButton->setTag(kVoiceStateTag);
    m_toggleButton->setImageEdgeInsets(QMarginsF());
    m_toggleButton->setImage(replyBarImage(KeyboardImage));
    // Set before the resign below so that it is already in force when focus is lost.
    m_textView->setRevertToInitWhenResigned(true);
    m_textView->resignFirstResponder();
    m_textView->hideRightViews();
    m_audioRecordView->setHidden(false);
    m_textView->bringSubviewToFront(m_audioRecordView);
}

// Undoes setAudioInputState and also unhides the bar, but does not ask for focus; callers that
// want the keyboard call becomeFirstResponder afterwards.
void MessageReplyBar::setTextInputState()
{
    QRectF toggle = m_toggleButton->frame();
    toggle.setWidth(kToggleWidthText);
    m_toggleButton->setFrame(toggle);
    m_toggleButton->setTag(kTextStateTag);
    m_toggleButton->setImageEdgeInsets(kTextToggleImageInsets);
    m_toggleButton->setImage(replyBarImage(MicrophoneImage));
    m_audioRecordView->setHidden(true);
    m_textView->setHidden(false);
    m_textView->showAllViews();
}

void MessageReplyBar::clearAndHide()
{
    // Keyboard and panel take each other's place, so one branch is enough. With neither up, as in
    // the voice state, the bar is just hidden and emptied.
    if (m_textView->isFirstResponder()) {
        m_textView->resignFirstResponder();
    } else if (isEmoticonSelectorVisible()) {
        emoticonSelectorMoveOutAnimation();
        postPanelMove(JVSDUtilitiesSystem::kDirectionDown);
    }
    m_textView->setHidden(true);
    m_textView->setText(QStringLiteral(""));
    m_textView->placeHolderLable()->setText(QStringLiteral(""));
}

bool MessageReplyBar::putAway()
{
    if (!m_textView->isHidden() && m_textView->isFirstResponder()) {
        m_textView->resignFirstResponder();
    } else if (isEmoticonSelectorVisible()) {
        emoticonSelectorMoveOutAnimation();
        postPanelMove(JVSDUtilitiesSystem::kDirectionDown);
    } else {
        // Reached in the voice state, where the text view has resigned and the panel is down.
        // Returning here skips the hiding below, so the recorder stays on screen.
        return false;
    }
    m_textView->setHidden(true);
    return true;
}

// Buttons ----------------------------------------------------------------------------------------

void MessageReplyBar::toggleButtonTapped()
{
    if (m_toggleButton->tag() != kTextStateTag) {
        setTextInputState();
        m_textView->becomeFirstResponder();
        return;
    }
    setAudioInputState();
    // The resign inside setAudioInputState only puts the keyboard away, so an open panel has to be
    // taken down here, with its move posted to bring the bar down too.
    if (isEmoticonSelectorVisible()) {
        emoticonSelectorMoveOutAnimation();
        postPanelMove(JVSDUtilitiesSystem::kDirectionDown);
    }
}

void MessageReplyBar::emoticonButtonTapped()
{
    if (isEmoticonSelectorVisible()) {
        // The bar must be observing again before the keyboard rises, or it would miss that move.
        // The dismissal's completion calls readdObserver once more, so it has to bear repeated
        // calls.
        m_textView->readdObserver();
        m_textView->becomeFirstResponder();
        return;
    }
    emoticonSelectorMoveInAnimation();
}

void MessageReplyBar::sendButtonTapped()
{
    // Shares the Return key's path, so both ways of sending behave alike. The text is passed on as
    // it is, even when empty.
    jurvanTextViewDidReturn(m_textView);
}

// The emoticon panel -----------------------------------------------------------------------------

bool MessageReplyBar::isEmoticonSelectorVisible() const
{
    // The comparison is strict, so the parked panel, whose top equals the view's height, counts as
    // not visible.
    return m_emoticonSelector->frame().top() < m_screenView->bounds().height();
}

void MessageReplyBar::emoticonSelectorMoveInAnimation()
{
    // The keyboard goes down a turn later: the bar stays where it is and rides the panel, which
    // takes the keyboard's place, once the keyboard has gone.
    m_textView->removeObserver();
    m_textView->resignFirstResponder();
    m_emoticonButton->setImage(replyBarImage(KeyboardImage));
    m_emoticonSelector->showInView(m_screenView);
    pf::MainQueue::post(this, [this] {
        // m_textView is a raw pointer that cannot tell whether its view still exists, so the
        // guarded screen view, which the bar was added to, is tested in its place.
        if (!m_screenView)
            return;
        // Must come before the posted move, which the bar would otherwise not hear.
        m_textView->readdObserver();
        postPanelMove(JVSDUtilitiesSystem::kDirectionUp);
    });
}

void MessageReplyBar::emoticonSelectorMoveOutAnimation()
{
    m_emoticonButton->setImage(replyBarImage(EmoticonImage));
    // The completion may run after the text bar is gone, so it captures a guarded pointer instead
    // of this object. No move is posted here; callers do that when no keyboard is about to take
    // the panel's place.
    QPointer<JVSDTextView> bar(m_textView);
    m_emoticonSelector->dismissWithCompletion([bar] {
        if (bar)
            bar->readdObserver();
    });
}

void MessageReplyBar::postPanelMove(int direction)
{
    KeyboardFollower::postPanelMove(m_emoticonSelector, direction, kPanelPostSeconds);
}

// The text bar -----------------------------------------------------------------------------------

bool MessageReplyBar::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    return true;
}

void MessageReplyBar::jurvantextViewDidBeginEditing(JVSDTextView *)
{
    // No panel move is posted, because the rising keyboard brings its own frame change and a
    // downward move would pull the bar against it.
    if (isEmoticonSelectorVisible())
        emoticonSelectorMoveOutAnimation();
}

void MessageReplyBar::jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration)
{
    // Called before the move, so textView->frame() is still the old frame and the delegate gets
    // both old and new. An unchanged frame is not reported.
    if (frame == textView->frame())
        return;
    if (MessageReplyBarDelegate *delegate = m_delegate.get())
        delegate->replyBarWillMoveTo(this, textView->frame(), frame, duration);
}

void MessageReplyBar::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    if (MessageReplyBarDelegate *delegate = m_delegate.get())
        delegate->replyBarDidReturn(this, textView->text());
}

void MessageReplyBar::emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *, const QString &text)
{
    if (!text.isEmpty())
        EmoticonTextEditing::insertEmoticon(*m_textView, text);
}

void MessageReplyBar::emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *)
{
    EmoticonTextEditing::deleteBackward(*m_textView);
}

// The recorder -----------------------------------------------------------------------------------

bool MessageReplyBar::audioRecordViewShouldStartRecord(AudioRecordView *)
{
    MessageReplyBarDelegate *delegate = m_delegate.get();
    // Without a delegate recording is allowed; with one, its answer decides.
    return !delegate || delegate->replyBarShouldStartRecord(this);
}

void MessageReplyBar::audioRecordViewDidStartRecord(AudioRecordView *)
{
    if (MessageReplyBarDelegate *delegate = m_delegate.get())
        delegate->replyBarDidStartRecord(this);
}

void MessageReplyBar::audioRecordViewDidCancelRecord(AudioRecordView *)
{
    if (MessageReplyBarDelegate *delegate = m_delegate.get())
        delegate->replyBarDidCancelRecord(this);
}

void MessageReplyBar::audioRecordViewDidStopWithAudioFileURL(AudioRecordView *, const QUrl &fileURL,
                                                             const QString &audioName, float duration)
{
    // The file is only passed on, never removed here, so without a delegate it stays where the
    // recorder put it.
    if (MessageReplyBarDelegate *delegate = m_delegate.get())
        delegate->replyBarDidRecord(this, fileURL, audioName, duration);
}
