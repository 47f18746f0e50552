#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Emoticons/JurvanEmoticonSelectorDelegate.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "UICommon/Voice/AudioRecordViewDelegate.h"
#include "ViewControllers/PersonalDetail/MessageReplyBarDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AudioRecordView;
class JVSDTextView;
class JurvanEmoticonSelector;

namespace pf {
class Button;
class View;
} // namespace pf

// The reply bar of the message screens, built into the screen's view: the growing text bar at
// the bottom (hidden until a reply starts) with the voice/text toggle and the emoticon key on its
// left and "发送" on its right, the hold-to-talk recorder inside it, and the emoticon panel
// parked below the view's bottom edge. The bar follows the keyboard; when the panel comes up or
// goes down in the keyboard's place a keyboard frame change is posted for it, so the bar rides on
// the panel as it would on the keyboard. The toggle's tag tells the input state. Sending and
// recording are the delegate's; the bar only clears itself when told. GUI thread.
class MessageReplyBar : public QObject,
                        public JVSDTextViewDelegate,
                        public JurvanEmoticonSelectorDelegate,
                        public AudioRecordViewDelegate
{
    Q_OBJECT

public:
    enum class State { Idle, TextKeyboard, TextEmoticons, Voice };

    static constexpr int kTextStateTag = 1308270;
    static constexpr int kVoiceStateTag = 1308271;
    static constexpr qreal kBarHeight = 44;
    static constexpr double kPanelPostSeconds = 0.25;
    static inline const QString SendTitle = QStringLiteral("发送");
    static inline const QString PromptFormat = QStringLiteral("回复 @%1:");

    MessageReplyBar(pf::View *screenView, MessageReplyBarDelegate *delegate, QObject *parent = nullptr);
    ~MessageReplyBar() override;

    State state() const;

    JVSDTextView *textView() const { return m_textView; }
    pf::Button *toggleButton() const { return m_toggleButton; }
    pf::Button *emoticonButton() const { return m_emoticonButton; }
    pf::Button *sendButton() const { return m_sendButton; }
    AudioRecordView *audioRecordView() const { return m_audioRecordView; }
    JurvanEmoticonSelector *emoticonSelector() const { return m_emoticonSelector; }

    // Shows the bar in the text state with the keyboard up; the prompt names the user answered,
    // a null name leaves the prompt as it was.
    void startReply(const QString &userName);
    // Resigns (or takes the panel down), hides the bar, and empties the text and the prompt.
    void clearAndHide();
    // A tap on the list: puts the keyboard or the panel away and hides the bar, keeping the text.
    // False when there was nothing to put away (the voice state stays).
    bool putAway();

    void setTextInputState();
    void setAudioInputState();
    void toggleButtonTapped();
    void emoticonButtonTapped();
    void sendButtonTapped();
    bool isEmoticonSelectorVisible() const;
    void emoticonSelectorMoveInAnimation();
    void emoticonSelectorMoveOutAnimation();

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;

    void emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *selector, const QString &text) override;
    void emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *selector) override;

    bool audioRecordViewShouldStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidCancelRecord(AudioRecordView *view) override;
    void audioRecordViewDidStopWithAudioFileURL(AudioRecordView *view, const QUrl &fileURL, const QString &audioName,
                                                float duration) override;

private:
    void loadTextView();
    void loadEmoticonSelector();
    // The panel's move, posted as the keyboard's.
    void postPanelMove(int direction);

    QPointer<pf::View> m_screenView;
    pf::DelegatePointer<MessageReplyBarDelegate> m_delegate;
    JVSDTextView *m_textView = nullptr;
    pf::Button *m_toggleButton = nullptr;
    pf::Button *m_emoticonButton = nullptr;
    pf::Button *m_sendButton = nullptr;
    AudioRecordView *m_audioRecordView = nullptr;
    JurvanEmoticonSelector *m_emoticonSelector = nullptr;
};
