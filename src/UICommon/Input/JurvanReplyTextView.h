#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Emoticons/JurvanEmoticonSelectorDelegate.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "UICommon/Input/JurvanReplyTextViewDelegate.h"
#include "UICommon/Voice/AudioRecordViewDelegate.h"

#include <QPointer>

class AudioRecordView;

// The reply bar at the bottom of comment and message screens: the growing text bar with a voice
// toggle and an emoticon toggle on its left and a send button on its right. It has three input
// states: text (the keyboard), emoticon (the emoticon keyboard in the keyboard's place; a pick
// inserts "[name]" at the caret, the delete key takes a whole code or one whole character) and
// audio (no keyboard, the text hidden, the hold-to-talk button shown). Everything is reported to
// the reply delegate; the bar is always its own text bar's delegate. The screens send: the bar
// never changes its text when something is sent. GUI thread.
class JurvanReplyTextView : public JVSDTextView,
                            public AudioRecordViewDelegate,
                            public JurvanEmoticonSelectorDelegate,
                            public JVSDTextViewDelegate
{
    Q_OBJECT

public:
    // Not 0, 1, 2: stored states keep these numbers.
    enum InputState : quint64 { Text = 150310141, Audio = 150310142, Emoticon = 150310143 };

    static inline const QString AudioImageName = QStringLiteral("audio_record.png");
    static inline const QString EmoticonImageName = QStringLiteral("icon_emoticon.png");
    static inline const QString KeyboardImageName = QStringLiteral("icon_textComment.png");
    static inline const QString SendTitle = QStringLiteral("发送");

    // With an empty grey 16-point placeholder label at (52, 7, 253, 30).
    JurvanReplyTextView(const QRectF &frame, JurvanReplyTextViewDelegate *delegate, QWidget *parent = nullptr);
    JurvanReplyTextView(const QRectF &frame, pf::Label *placeholder, const QMarginsF &textInset,
                        QWidget *parent = nullptr);
    ~JurvanReplyTextView() override;

    JurvanReplyTextViewDelegate *replyDelegate() const { return m_replyDelegate.get(); }
    void setReplyDelegate(JurvanReplyTextViewDelegate *delegate) { m_replyDelegate = delegate; }
    // Only the bar itself is taken.
    void setDelegate(JVSDTextViewDelegate *delegate) override;

    quint64 inputState() const { return m_inputState; }
    void setInputState(quint64 state);
    // 0 until the first change.
    quint64 previousInputState() const { return m_previousInputState; }
    void setPreviousInputState(quint64 state) { m_previousInputState = state; }

    // No voice toggle; the emoticon toggle takes half the room and the text the rest.
    void showsEmoticonOnly();

    pf::Button *textAudioButton() const { return m_textAudioButton; }
    pf::Button *textEmoticonButton() const { return m_textEmoticonButton; }
    pf::Button *sendButton() const { return m_sendButton; }
    AudioRecordView *audioRecordView() const { return m_audioRecordView; }
    pf::View *audioInputView() const { return m_audioInputView; }
    JurvanEmoticonSelector *emoticonInputView() const { return m_emoticonInputView; }

    void textAudioButtonTapped();
    void textEmoticonButtonTapped();
    void sendButtonTapped();
    void prepareForTextInput();
    void prepareForEmoticonInput();
    void prepareForAudioInput();

    void emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *selector, const QString &text) override;
    void emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *selector) override;

    bool audioRecordViewShouldStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidCancelRecord(AudioRecordView *view) override;
    void audioRecordViewDidStopWithAudioFileURL(AudioRecordView *view, const QUrl &fileURL, const QString &audioName,
                                                float duration) override;

    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;

protected:
    void layoutSubviews() override;

private:
    void build();
    void setToggleImages(const QString &audioImage, const QString &emoticonImage);

    pf::DelegatePointer<JurvanReplyTextViewDelegate> m_replyDelegate;
    AudioRecordView *m_audioRecordView = nullptr;
    QPointer<pf::View> m_audioInputView;
    QPointer<JurvanEmoticonSelector> m_emoticonInputView;
    QPointer<pf::Button> m_textAudioButton;
    pf::Button *m_textEmoticonButton = nullptr;
    pf::Button *m_sendButton = nullptr;
    quint64 m_inputState = Text;
    quint64 m_previousInputState = 0;
};
