#include "UICommon/Input/JurvanReplyTextView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/EmoticonTextEditing.h"
#include "UICommon/Input/MyTextView.h"
#include "UICommon/Voice/AudioRecordView.h"

#include <algorithm>

namespace {

constexpr qreal kToggleWidth = 35;
constexpr qreal kSendWidth = 60;
constexpr qreal kBorderRadius = 6;
constexpr qreal kRecorderHeight = 35;
// Between the toggles and the hold-to-talk button, and from it to the bar's right edge.
constexpr qreal kRecorderGap = 5;
constexpr qreal kRecorderRightMargin = 10;

pf::Label *emptyPlaceholder()
{
    auto *label = new pf::Label(QRectF(52, 7, 253, 30));
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(16));
    label->setTextColor(QColor::fromRgbF(0.8, 0.8, 0.8));
    return label;
}

pf::Image named(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

} // namespace

JurvanReplyTextView::JurvanReplyTextView(const QRectF &frame, JurvanReplyTextViewDelegate *delegate, QWidget *parent)
    : JurvanReplyTextView(frame, emptyPlaceholder(), QMarginsF(), parent)
{
    m_replyDelegate = delegate;
}

JurvanReplyTextView::JurvanReplyTextView(const QRectF &frame, pf::Label *placeholder, const QMarginsF &textInset,
                                         QWidget *parent)
    : JVSDTextView(frame, placeholder, textInset, parent)
{
    build();
}

// The keyboard panels belong to the bar, whether the keyboard shows one or not.
JurvanReplyTextView::~JurvanReplyTextView()
{
    delete m_audioInputView.data();
    delete m_emoticonInputView.data();
    if (m_textAudioButton && !m_textAudioButton->parent())
        delete m_textAudioButton.data();
}

void JurvanReplyTextView::build()
{
    const QRectF area = bounds();
    setMaxNumberOfLines(2);
    setGrowingAnimate(true);
    setReturnKeyType(pf::ReturnKeyType::Send);
    borderImageView()->setImage(resizableFlatRoundedBorderImageWithCornerRadius(kBorderRadius));
    backgroundView()->setImage(resizableFlatImageWithBackgroundColor(skinColor(SkinPalette::m)));
    backgroundView()->setFrame(area);
    // The text view scrolls inside itself only; a tap on the status bar never reaches it here.
    JVSDTextView::setDelegate(this);

    auto *left = new pf::View(QRectF(area.x(), area.y() + 2, 2 * kToggleWidth, area.height() - 4));
    left->setBackgroundColor(Qt::transparent);
    setLeftViewInsets(QMarginsF(5, 0, 10, 0));
    setLeftView(left);
    const auto toggle = [&](qreal x, const QString &image, void (JurvanReplyTextView::*tapped)()) {
        auto *button = new pf::Button(QRectF(x, 0, kToggleWidth, area.height() - 4), left);
        button->setImage(named(image));
        button->addTarget(this, pf::Control::TouchUpInside, [this, tapped](pf::Control *) { (this->*tapped)(); });
        return button;
    };
    m_textAudioButton = toggle(0, AudioImageName, &JurvanReplyTextView::textAudioButtonTapped);
    m_textAudioButton->setClipsToBounds(true);
    m_textEmoticonButton = toggle(kToggleWidth, EmoticonImageName, &JurvanReplyTextView::textEmoticonButtonTapped);

    m_sendButton = new pf::Button(QRectF(area.x(), area.y() + 2, kSendWidth, area.height() - 4));
    m_sendButton->setBackgroundColor(Qt::transparent);
    m_sendButton->setTitle(SendTitle);
    m_sendButton->titleLabel()->setFont(pf::Font::system(15));
    m_sendButton->setTitleColor(skinColor(SkinPalette::d));
    m_sendButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { sendButtonTapped(); });
    setRightView(m_sendButton);

    m_audioRecordView = new AudioRecordView(QRectF(), this);
    m_audioRecordView->setDelegate(this);
    m_audioRecordView->setHidden(true);
    bringSubviewToFront(m_audioRecordView);

    m_audioInputView = new pf::View;
    m_emoticonInputView = new JurvanEmoticonSelector;
    m_emoticonInputView->setDelegate(this);
    m_emoticonInputView->setEmoticonBundleIds(
        JurvanEmoticonManager::globalEmoticons().bundleIdsForEmoticonType(JurvanEmoticonBundle::Png));
}

// The background stays within the bar. The hold-to-talk button takes the room right of the
// toggles, so that the keyboard and emoticon toggles stay in sight and tappable in the audio state.
void JurvanReplyTextView::layoutSubviews()
{
    JVSDTextView::layoutSubviews();
    if (backgroundView()->frame() != bounds())
        backgroundView()->setFrame(bounds());
    const qreal left = leftView()->frame().right() + kRecorderGap;
    const QRectF recorder(left, (bounds().height() - kRecorderHeight) / 2,
                          std::max<qreal>(0, bounds().width() - left - kRecorderRightMargin), kRecorderHeight);
    if (m_audioRecordView->frame() != recorder)
        m_audioRecordView->setFrame(recorder);
}

void JurvanReplyTextView::setDelegate(JVSDTextViewDelegate *delegate)
{
    if (delegate == this)
        JVSDTextView::setDelegate(delegate);
}

// States

void JurvanReplyTextView::setInputState(quint64 state)
{
    if (state == m_inputState)
        return;
    m_previousInputState = m_inputState;
    m_inputState = state;
    if (state == Text || state == Emoticon) {
        if (state == Text)
            prepareForTextInput();
        else
            prepareForEmoticonInput();
        if (!isFirstResponder())
            becomeFirstResponder();
    } else if (state == Audio) {
        prepareForAudioInput();
    }
    reloadInputViews();
}

void JurvanReplyTextView::setToggleImages(const QString &audioImage, const QString &emoticonImage)
{
    if (m_textAudioButton)
        m_textAudioButton->setImage(named(audioImage));
    if (!emoticonImage.isNull())
        m_textEmoticonButton->setImage(named(emoticonImage));
}

void JurvanReplyTextView::prepareForTextInput()
{
    setToggleImages(AudioImageName, EmoticonImageName);
    setInputView(nullptr);
    showAllViews();
    m_audioRecordView->setHidden(true);
}

void JurvanReplyTextView::prepareForEmoticonInput()
{
    setToggleImages(AudioImageName, KeyboardImageName);
    setInputView(m_emoticonInputView);
    showAllViews();
    m_audioRecordView->setHidden(true);
}

// The empty panel takes the keyboard away; the text bar then goes back to its first height.
void JurvanReplyTextView::prepareForAudioInput()
{
    setToggleImages(KeyboardImageName, QString());
    setInputView(m_audioInputView);
    hideRightViews();
    m_audioRecordView->setHidden(false);
    bringSubviewToFront(m_audioRecordView);
    setRevertToInitWhenResigned(true);
}

void JurvanReplyTextView::textAudioButtonTapped()
{
    setInputState(m_inputState == Audio ? m_previousInputState : quint64(Audio));
}

void JurvanReplyTextView::textEmoticonButtonTapped()
{
    setInputState(m_inputState == Emoticon ? quint64(Text) : quint64(Emoticon));
}

void JurvanReplyTextView::showsEmoticonOnly()
{
    pf::View *left = leftView();
    QRectF frame = left->frame();
    frame.setWidth(frame.width() / 2);
    left->setFrame(frame);
    setLeftView(left);
    if (m_textAudioButton)
        m_textAudioButton->removeFromSuperview();
    m_textEmoticonButton->setFrame(QRectF(0, 0, frame.width(), frame.height()));
}

// Sending

void JurvanReplyTextView::sendButtonTapped()
{
    JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get();
    if (!delegate)
        return;
    if (acceptNewLine())
        delegate->textViewDidClickSendButton(this);
    else
        delegate->textViewDidReturn(this);
}

void JurvanReplyTextView::jurvanTextViewDidReturn(JVSDTextView *)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewDidReturn(this);
}

// The emoticon keyboard

void JurvanReplyTextView::emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *, const QString &text)
{
    EmoticonTextEditing::insertEmoticon(*this, text);
}

void JurvanReplyTextView::emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *)
{
    EmoticonTextEditing::deleteBackward(*this);
}

// The hold-to-talk button

bool JurvanReplyTextView::audioRecordViewShouldStartRecord(AudioRecordView *)
{
    JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get();
    return !delegate || delegate->textViewShouldStartAudioRecord(this);
}

void JurvanReplyTextView::audioRecordViewDidStartRecord(AudioRecordView *)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewDidStartAudioRecord(this);
}

void JurvanReplyTextView::audioRecordViewDidCancelRecord(AudioRecordView *)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewDidCancelAudioRecord(this);
}

void JurvanReplyTextView::audioRecordViewDidStopWithAudioFileURL(AudioRecordView *, const QUrl &fileURL,
                                                                 const QString &audioName, float duration)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewDidStopWithAudioFileURL(this, fileURL, audioName, duration);
}

// The text bar

void JurvanReplyTextView::jurvantextViewDidBeginEditing(JVSDTextView *)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewDidBeginEditing(this);
}

void JurvanReplyTextView::jurvantextViewDidEndEditing(JVSDTextView *)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewDidEndEditing(this);
}

void JurvanReplyTextView::jurvanTextViewWillMoveTo(JVSDTextView *, const QRectF &frame, double duration)
{
    if (JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get())
        delegate->textViewWillMoveTo(this, frame, duration);
}

// Without a reply delegate nobody may edit.
bool JurvanReplyTextView::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    JurvanReplyTextViewDelegate *delegate = m_replyDelegate.get();
    return delegate && delegate->textViewShouldBeginEditing(this);
}
