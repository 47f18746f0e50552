/*
 * Turns the button's touch events into recordings and reports their outcome to the delegate. A
 * press passes the delegate's and the permission's checks, then sets up a processor, the limit
 * timer and the panel. Release, cancellation and the time limit all go through a short delay into
 * reallyStopRecord, which notes whether the recording was cancelled and stops its processor. The
 * processor's report comes back later, possibly when the next recording is already running, so the
 * outcome is kept per processor. The panel is not a member: it is found by its tag in the key
 * window each time.
 */
#include "UICommon/Voice/AudioRecordView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Voice/AudioRecordProcessor.h"
#include "UICommon/Voice/AudioRecordViewDelegate.h"
#include "UICommon/Voice/RecordStateView.h"

namespace {

constexpr QSizeF ButtonSize(244, 35);
constexpr QSizeF DefaultIndicatorSize(200, 200);

// Null without a key window or when no panel is up, so callers must check the result.
RecordStateView *indicatorView()
{
    pf::Window *window = pf::Window::keyWindow();
    return window ? qobject_cast<RecordStateView *>(window->viewWithTag(AudioRecordView::IndicatorTag)) : nullptr;
}

} // namespace

AudioRecordView::AudioRecordView(const QRectF &frame, QWidget *parent)
    : pf::Button(QRectF(frame.topLeft(), ButtonSize), parent)
{
    setBackgroundImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("audio_record_start")));
    setTitle(QStringLiteral("按住开始录音"));
    setTitleColor(Qt::white);
    setTitle(QStringLiteral("录音中..."), Highlighted);
    // The two drag events only switch the prompt and the cancel flag; the kind of release decides
    // which handler ends the recording.
    addTarget(this, TouchDown, [this](pf::Control *sender) { startRecord(sender); });
    addTarget(this, TouchUpInside, [this](pf::Control *sender) { stopRecord(sender); });
    addTarget(this, TouchUpOutside, [this](pf::Control *sender) { cancelRecord(sender); });
    addTarget(this, TouchDragOutside, [this](pf::Control *sender) { prepareToStop(sender); });
    addTarget(this, TouchDragInside, [this](pf::Control *sender) { continueRecord(sender); });
}

AudioRecordView::~AudioRecordView()
{
    // The panel is a subview of the window, not of this button, and would stay on screen after it.
    // The processor is stopped at once, since the delay timer goes with the button.
    removeIndicatorView();
    if (m_processor)
        m_processor->stopRecord();
}

void AudioRecordView::setHidden(bool hidden)
{
    pf::View::setHidden(hidden);
    // Posted rather than called, so that setHidden can return before the system prompts.
    if (!hidden)
        pf::MainQueue::post(this, [] { requestAndStorePermission(); });
}

bool AudioRecordView::isInsideTrackingArea(const QPointF &point) const
{
    // For the 244 x 35 button with its bounds at 0,0 this accepts x from -25 to 269 and y from -25
    // to 60.
    return bounds().adjusted(-CancelZoneMargin, -CancelZoneMargin, CancelZoneMargin, CancelZoneMargin).contains(point);
}

// Permission

pf::RecordPermission::Code AudioRecordView::localRecordPermission()
{
    // A stored 0 counts as not yet asked. Other numbers are cast unchecked, so the key must hold
    // only what saveRecordPermission writes.
    const qint64 stored = pf::UserDefaults::standardUserDefaults().integerForKey(RecordPermissionKey);
    return stored == 0 ? pf::RecordPermission::Undetermined : pf::RecordPermission::Code(stored);
}

void AudioRecordView::saveRecordPermission(pf::RecordPermission::Code code)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(qint64(code), RecordPermissionKey);
    defaults.synchronize();
}

void AudioRecordView::requestAndStorePermission()
{
    pf::AudioSession::sharedInstance().recordPermission().requestRecordPermission([](bool granted) {
        // The answer is stored from the main queue, whichever thread delivers it. Only the bool is
        // captured, so the view may be gone by then.
        pf::MainQueue::post([granted] {
            saveRecordPermission(granted ? pf::RecordPermission::Granted : pf::RecordPermission::Denied);
        });
    });
}

void AudioRecordView::alertRecordPermission()
{
    auto *alert = new pf::AlertView(QStringLiteral(""), QStringLiteral("该功能需要用到麦克风，\n请到【设置-隐私-麦克风】中开启允许使用麦克风"),
                                    nullptr, QStringLiteral("关闭"));
    alert->show();
}

void AudioRecordView::checkPermissionAndRecord(const std::function<void()> &record)
{
    pf::RecordPermission &permission = pf::AudioSession::sharedInstance().recordPermission();
    // Where the platform cannot tell the permission itself, the last answer stored by
    // requestAndStorePermission decides.
    const pf::RecordPermission::Code code =
        permission.answersRecordPermission() ? permission.recordPermission() : localRecordPermission();
    if (code == pf::RecordPermission::Undetermined) {
        // The user answers the system's prompt, then presses again.
        requestAndStorePermission();
    } else if (code == pf::RecordPermission::Denied) {
        alertRecordPermission();
    } else if (record) {
        // Codes other than undetermined and denied let the recording start.
        record();
    }
}

// Pressing and releasing

void AudioRecordView::startRecord(pf::Control *sender)
{
    Q_UNUSED(sender);
    // Asked before the permission, so a refused press brings up neither the system's prompt nor
    // the alert.
    if (m_delegate && !m_delegate->audioRecordViewShouldStartRecord(this))
        return;
    checkPermissionAndRecord([this] { startRecord(); });
}

void AudioRecordView::startRecord()
{
    // Each recording has its own limit; a release less than 0.2 s ago ends the earlier one now.
    m_automaticStop.stop();
    if (m_delayedStop.isActive()) {
        m_delayedStop.stop();
        // Must run before the cancel flag and the processor are replaced below: it files the
        // earlier recording's decision under the earlier processor.
        reallyStopRecord();
    }
    // A processor that still owes its report is left alone here;
    // audioRecordProcessorDidStopWithDuration deletes it once the report is in.
    if (m_processor && m_processor->isFinished())
        m_processor->deleteLater();
    m_cancelUpload = false;
    // During this call processor() still gives the previous recording's processor, if there is
    // one.
    if (m_delegate)
        m_delegate->audioRecordViewDidStartRecord(this);
    m_processor = new AudioRecordProcessor(this);
    m_processor->setDelegate(this);
    m_processor->startRecord();
    m_startRecordDate = pf::Clock::now();
    // The limit takes the same path as a release, delay included, so the recorder is stopped about
    // 60.2 s after the start.
    m_automaticStop.start(RecordingLimit, false, [this] { stopRecord(nullptr); });
    m_isRecording = true;

    // A width of 0 means that no frame was set; the default is then kept for later recordings too.
    if (m_indicatorFrame.width() == 0)
        m_indicatorFrame = QRectF(QPointF(0, 0), DefaultIndicatorSize);
    // Without a key window the recording runs all the same, only without a panel.
    if (pf::Window *window = pf::Window::keyWindow()) {
        auto *panel = new RecordStateView(m_indicatorFrame);
        panel->setCenter(QPointF(window->bounds().width() / 2, window->bounds().height() / 2));
        panel->setTag(IndicatorTag);
        window->addSubview(panel);
        // A new panel is idle and shows just the counter; this brings its picture and prompt.
        panel->setRecordState(RecordStateView::Recording);
    }
    startTracking();
}

void AudioRecordView::startTracking()
{
    m_timer.start(PanelInterval, true, [this] { updateStateView(); });
}

void AudioRecordView::updateStateView()
{
    // Whole seconds, rounded down: 1999 ms still shows 1. With a tick each 100 ms the counter lags
    // by about a tenth of a second at most.
    const qint64 seconds = m_startRecordDate.msecsTo(pf::Clock::now()) / 1000;
    if (RecordStateView *panel = indicatorView())
        panel->setDuration(int(seconds));
}

void AudioRecordView::setPanelState(int state)
{
    if (RecordStateView *panel = indicatorView())
        panel->setRecordState(state);
}

void AudioRecordView::prepareToStop(pf::Control *sender)
{
    Q_UNUSED(sender);
    setPanelState(RecordStateView::ReleaseToCancel);
    // Keeps the highlighted title, which says that recording is under way, while the finger is
    // outside.
    setHighlighted(true);
    // Nothing stops yet: the recording goes on until the release, and continueRecord can take the
    // cancellation back.
    m_cancelUpload = true;
}

void AudioRecordView::continueRecord(pf::Control *sender)
{
    Q_UNUSED(sender);
    setPanelState(RecordStateView::Recording);
    m_cancelUpload = false;
}

void AudioRecordView::stopRecord(pf::Control *sender)
{
    Q_UNUSED(sender);
    removeIndicatorView();
    // The cancel flag stays as the drags left it, so a recording that reaches its limit with the
    // finger outside ends as a cancellation.
    m_delayedStop.start(StopDelay, false, [this] { reallyStopRecord(); });
}

void AudioRecordView::cancelRecord(pf::Control *sender)
{
    Q_UNUSED(sender);
    // Set here as well, because a release right after the first move beyond the zone comes without
    // a drag-outside event.
    m_cancelUpload = true;
    removeIndicatorView();
    m_delayedStop.start(StopDelay, false, [this] { reallyStopRecord(); });
}

void AudioRecordView::removeIndicatorView()
{
    if (RecordStateView *panel = indicatorView()) {
        // Taken out of the window at once, since deleteLater alone would leave the old panel to be
        // found by its tag when the next one is added.
        panel->removeFromSuperview();
        panel->deleteLater();
    }
}

void AudioRecordView::reallyStopRecord()
{
    // Reached without a recording when the press was refused, or when the finger lifts after the
    // limit has already ended the recording.
    if (!m_isRecording)
        return;
    m_isRecording = false;
    if (m_processor && !m_processor->isFinished()) {
        // Stored before stopRecord, so that the decision is there however soon the report comes. A
        // finished processor is passed over, as it would never collect its entry.
        m_cancelDecisions.insert(m_processor, m_cancelUpload);
        m_processor->stopRecord();
    }
    // The limit timer may still fire after this; its call then finds nothing to stop, and
    // startRecord resets it for the next recording.
    m_timer.stop();
}

void AudioRecordView::audioRecordProcessorDidStopWithDuration(AudioRecordProcessor *processor, float duration)
{
    // A recorder that broke down while the finger is still on the button ends its recording
    // with the cancel state of the moment.
    const bool cancelled = m_cancelDecisions.contains(processor) ? m_cancelDecisions.take(processor) : m_cancelUpload;
    // The current processor is kept for processor() until the next recording starts. Deletion is
    // deferred, so the earlier one can still be read below.
    if (processor != m_processor)
        processor->deleteLater();
    if (!m_delegate)
        return;
    if (cancelled)
        m_delegate->audioRecordViewDidCancelRecord(this);
    else
        m_delegate->audioRecordViewDidStopWithAudioFileURL(this, processor->audioURL(), processor->audioName(), duration);
}
