#pragma once

#include "Platform/Audio/RecordPermission.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Voice/AudioRecordProcessor.h"
#include "UICommon/Voice/AudioRecordProcessorDelegate.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>

class AudioRecordViewDelegate;

// Hold to talk: a button that records while the finger is on it. A press checks the microphone
// permission and starts a recording with a panel in the middle of the window (seconds and a
// prompt); a move beyond the cancel zone turns the release into a cancellation; 60 s of
// recording stop it by itself; the release hands the file (or the cancellation) to the
// delegate. The last 0.2 s after the release are still recorded.
class AudioRecordView : public pf::Button, public AudioRecordProcessorDelegate
{
    Q_OBJECT

public:
    static inline const QString RecordPermissionKey = QStringLiteral("RecordPermissionKey");
    static constexpr int IndicatorTag = 333333;
    // Beyond this margin around the button a release cancels the recording.
    static constexpr qreal CancelZoneMargin = 25;
    static constexpr std::chrono::seconds RecordingLimit{60};
    static constexpr std::chrono::milliseconds StopDelay{200};
    static constexpr std::chrono::milliseconds PanelInterval{100};

    static QSizeF defaultSize() { return {273, 38}; }

    // The button is always 244 x 35 at the frame's origin.
    explicit AudioRecordView(const QRectF &frame, QWidget *parent = nullptr);
    ~AudioRecordView() override;

    AudioRecordViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(AudioRecordViewDelegate *delegate) { m_delegate = delegate; }
    bool isRecording() const { return m_isRecording; }
    bool cancelUpload() const { return m_cancelUpload; }
    AudioRecordProcessor *processor() const { return m_processor; }
    QDateTime startRecordDate() const { return m_startRecordDate; }
    // Only the size matters: the panel is centred in the key window.
    QRectF indicatorFrame() const { return m_indicatorFrame; }
    void setIndicatorFrame(const QRectF &frame) { m_indicatorFrame = frame; }

    // Shadows pf::View::setHidden: showing the button also asks for the microphone permission
    // ahead of the first press (the system prompts only once).
    void setHidden(bool hidden);

    // The control events' handlers.
    void startRecord(pf::Control *sender);
    void stopRecord(pf::Control *sender);
    void cancelRecord(pf::Control *sender);
    void prepareToStop(pf::Control *sender);
    void continueRecord(pf::Control *sender);

    // Runs the closure when the microphone may be used; otherwise asks the system (when it has
    // not been asked) or shows why nothing is recorded.
    void checkPermissionAndRecord(const std::function<void()> &record);
    static pf::RecordPermission::Code localRecordPermission();
    static void saveRecordPermission(pf::RecordPermission::Code code);
    static void alertRecordPermission();

    void audioRecordProcessorDidStopWithDuration(AudioRecordProcessor *processor, float duration) override;

protected:
    // The cancel zone is the button's tracking area: the first move beyond it only exits
    // (nothing handles that), the next one drags outside and shows the cancel prompt.
    bool isInsideTrackingArea(const QPointF &point) const override;

private:
    void startRecord();
    void reallyStopRecord();
    void startTracking();
    void updateStateView();
    void removeIndicatorView();
    void setPanelState(int state);
    static void requestAndStorePermission();

    AudioRecordViewDelegate *m_delegate = nullptr;
    QPointer<AudioRecordProcessor> m_processor;
    pf::Timer m_timer;
    pf::Timer m_automaticStop;
    pf::Timer m_delayedStop;
    QDateTime m_startRecordDate;
    QRectF m_indicatorFrame;
    bool m_isRecording = false;
    bool m_cancelUpload = false;
    // Whether each stopped recording ends as a cancellation, decided when it stopped: its report
    // may come after the next recording has begun.
    QHash<const AudioRecordProcessor *, bool> m_cancelDecisions;
};
