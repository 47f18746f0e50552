#pragma once

#include "UICommon/Emoticons/JurvanEmoticonSelectorDelegate.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "UICommon/Voice/AudioRecordViewDelegate.h"
#include "ViewControllers/Public/PublicInputState.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <functional>

class AudioRecordView;
class JVSDTextView;
class JurvanEmoticonSelector;
class PublicIconActionSheet;

namespace pf {
class Button;
class View;
} // namespace pf

// The conversation's input bar, built into the screen's view: the growing text bar at the bottom
// with the text/voice mode button (the album button clipped inside it) on its left and "发送" on
// its right, the hold-to-talk button inside it, and two panels parked below the view that come
// up in the keyboard's place (emoticons, and the tiles for emoticons, camera and album). Which
// mode and which panel is kept in PublicInputState; a panel's move is posted as the keyboard's, so
// the bar rides on it. What is typed, picked or recorded goes to the hooks. GUI thread.
class PublicInputBar : public QObject,
                       public JVSDTextViewDelegate,
                       public JurvanEmoticonSelectorDelegate,
                       public AudioRecordViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kTextModeTag = 13560;
    static constexpr int kVoiceModeTag = 13561;
    static constexpr qreal kBarHeight = 44;
    static constexpr double kPanelSeconds = 0.25;
    static inline const QString SendTitle = QStringLiteral("发送");

    struct Hooks {
        // The login gate: typing, the voice mode and the picture tiles need it.
        std::function<bool()> passesLoginGate;
        std::function<void(const QString &text)> sendText;
        std::function<void(const QString &sticker, const QString &bundleId, const QString &description)> sendSticker;
        std::function<void(const QUrl &file, const QString &name, float duration)> sendVoice;
        // Recording holds the finger: the swipe-back is off meanwhile.
        std::function<void(bool recording)> recordingChanged;
        // The camera or album tile.
        std::function<void(int tile)> pickPicture;
        // The bar goes from one frame to the other, and has arrived.
        std::function<void(const QRectF &from, const QRectF &to)> willMove;
        std::function<void()> didMove;
    };

    PublicInputBar(pf::View *screenView, Hooks hooks, QObject *parent = nullptr);
    ~PublicInputBar() override;

    JVSDTextView *textView() const { return m_textView; }
    pf::Button *modeButton() const { return m_modeButton; }
    pf::Button *albumButton() const { return m_albumButton; }
    pf::Button *sendButton() const { return m_sendButton; }
    AudioRecordView *audioRecordView() const { return m_audioRecordView; }
    JurvanEmoticonSelector *emoticonSelector() const { return m_emoticonSelector; }
    PublicIconActionSheet *iconActionSheet() const { return m_iconActionSheet; }
    const PublicInputState &state() const { return m_state; }

    void toggleButtonTapped();
    void emoticonButtonTapped();
    void albumButtonTapped();
    void sendButtonTapped();
    void iconActionSheetSubviewTapped(int tile);
    // A row is chosen, the table is dragged, a picture was picked: both panels go down.
    void closePanels();

    bool isEmoticonSelectorVisible() const;
    bool isIconActionSheetVisible() const;

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void jurvanTextViewDidMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;

    void emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *selector, const QString &text) override;
    void emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *selector) override;
    void emoticonSelectorDidSelectSticker(JurvanEmoticonSelector *selector, const QString &sticker,
                                          const QString &bundlerId, const QString &stickerDesc) override;

    void audioRecordViewDidStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidCancelRecord(AudioRecordView *view) override;
    void audioRecordViewDidStopWithAudioFileURL(AudioRecordView *view, const QUrl &fileURL, const QString &audioName,
                                                float duration) override;

private:
    void loadTextView();
    void loadModeButton();
    void loadPanels();
    void setVoiceMode();
    void setTextMode();
    bool passesLoginGate() const;
    // The keyboard goes down without the bar following it: the panel takes its place.
    void resignForPanel();
    void apply(const PublicInputState::Moves &moves);
    void emoticonSelectorMoveInAnimation();
    void emoticonSelectorMoveOutAnimation();
    void iconActionSheetMoveInAnimation();
    void iconActionSheetMoveOutAnimation();
    void postPanelMove(pf::View *panel, int direction);

    QPointer<pf::View> m_screenView;
    Hooks m_hooks;
    PublicInputState m_state;
    JVSDTextView *m_textView = nullptr;
    pf::Button *m_modeButton = nullptr;
    pf::Button *m_albumButton = nullptr;
    pf::Button *m_sendButton = nullptr;
    AudioRecordView *m_audioRecordView = nullptr;
    JurvanEmoticonSelector *m_emoticonSelector = nullptr;
    PublicIconActionSheet *m_iconActionSheet = nullptr;
};
