#include "UICommon/Voice/AudioRecordProcessor.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "UICommon/Voice/AudioRecordViewDelegate.h"
#include "UICommon/Voice/RecordStateView.h"

#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/FileAudioInput.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/UiTestSupport.h"
#include "VoiceTestSupport.h"
#include "support/WaitUntil.h"

#include <QFileInfo>

#include <algorithm>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

using namespace std::chrono_literals;
using Permission = pf::RecordPermission;

namespace {

struct Reports : AudioRecordViewDelegate
{
    void audioRecordViewDidStartRecord(AudioRecordView *) override { events << QStringLiteral("start"); }
    void audioRecordViewDidStopWithAudioFileURL(AudioRecordView *, const QUrl &url, const QString &name,
                                                float duration) override
    {
        events << QStringLiteral("stop");
        fileURL = url;
        audioName = name;
        durations << duration;
    }
    void audioRecordViewDidCancelRecord(AudioRecordView *) override { events << QStringLiteral("cancel"); }
    bool audioRecordViewShouldStartRecord(AudioRecordView *) override { return allowStart; }

    QStringList events;
    QUrl fileURL;
    QString audioName;
    QList<float> durations;
    bool allowStart = true;
};

constexpr QPointF ButtonOrigin(38, 480);

class AudioRecordViewTest : public voicetest::VoiceTest
{
protected:
    AudioRecordViewTest() : m_finger(m_window)
    {
        allow(std::make_unique<pf::FixedRecordPermission>(true, Permission::Granted, true));
        const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
        pf::AudioSession::sharedInstance().setInputFactory(
            [speech] { return std::make_unique<pf::FileAudioInput>(speech); });
        m_button = new AudioRecordView(QRectF(ButtonOrigin, QSizeF(10, 10)), screen());
        m_button->setDelegate(&m_reports);
        pf::LayoutScheduler::flush();
    }

    void allow(std::unique_ptr<pf::RecordPermission> permission)
    {
        m_permission = permission.get();
        pf::AudioSession::sharedInstance().setRecordPermission(std::move(permission));
    }
    // Window points of the button's centre, and of points beside it.
    QPointF centre() const { return m_button->frame().center(); }
    QPointF belowButton(qreal distance) const { return {centre().x(), m_button->frame().bottom() + distance}; }
    RecordStateView *panel()
    {
        return qobject_cast<RecordStateView *>(m_window.viewWithTag(AudioRecordView::IndicatorTag));
    }
    QString prompt() { return panel() ? panel()->textLabel()->text() : QString(); }
    bool waitForReports(int count) { return waitUntil([&] { return m_reports.events.size() >= count; }); }
    void holdFor(int milliseconds) { m_time.advance(milliseconds); }

    AudioRecordView *m_button;
    Reports m_reports;
    uitest::Finger m_finger;
    pf::RecordPermission *m_permission = nullptr;
};

pf::AlertView *shownAlert()
{
    uitest::settle();
    const auto alerts = pf::Window::keyWindow()->findChildren<pf::AlertView *>();
    return alerts.isEmpty() ? nullptr : alerts.last();
}

} // namespace

TEST_F(AudioRecordViewTest, TheButtonKeepsItsSizeAndTexts)
{
    EXPECT_EQ(m_button->frame(), QRectF(ButtonOrigin, QSizeF(244, 35)));
    EXPECT_EQ(AudioRecordView::defaultSize(), QSizeF(273, 38));
    EXPECT_EQ(m_button->title(pf::Control::Normal), QStringLiteral("按住开始录音"));
    EXPECT_EQ(m_button->title(pf::Control::Highlighted), QStringLiteral("录音中..."));
    EXPECT_FALSE(m_button->backgroundImage(pf::Control::Normal).isNull());
}

TEST_F(AudioRecordViewTest, HoldingRecordsAClipThatTheReleaseHandsOver)
{
    m_finger.down(centre());
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->frame().size(), QSizeF(200, 200));
    EXPECT_EQ(panel()->center(), QPointF(160, 284));
    EXPECT_EQ(prompt(), QStringLiteral("上滑并松开，取消发送"));
    EXPECT_TRUE(pf::AudioSession::sharedInstance().isActive());
    EXPECT_EQ(pf::AudioSession::sharedInstance().category(), pf::AudioSession::Category::Record);

    holdFor(2500);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->durationLabel()->text(), QStringLiteral("2\""));
    m_finger.up();
    EXPECT_EQ(panel(), nullptr);           // the panel goes at once
    EXPECT_TRUE(m_button->isRecording());  // the recording keeps 0.2 s more
    holdFor(200);
    EXPECT_FALSE(m_button->isRecording());
    EXPECT_FALSE(pf::AudioSession::sharedInstance().isActive());
    ASSERT_TRUE(waitForReports(2));

    EXPECT_EQ(m_reports.events, QStringList({"start", "stop"}));
    EXPECT_NEAR(m_reports.durations.value(0), 2.7, 0.03);
    EXPECT_EQ(m_reports.audioName.size(), 36);
    EXPECT_EQ(QFileInfo(m_reports.fileURL.toLocalFile()).fileName(), m_reports.audioName + QStringLiteral(".caf"));
    EXPECT_EQ(m_reports.fileURL.toLocalFile(), clipPath(m_reports.audioName));
    EXPECT_TRUE(QFileInfo(m_reports.fileURL.toLocalFile()).size() > 2000); // kept on the device
}

TEST_F(AudioRecordViewTest, TheCancelZoneTakesTwoMovesBeyondIt)
{
    m_finger.down(centre());
    ASSERT_NE(panel(), nullptr);
    holdFor(500);
    m_finger.moveTo(belowButton(20)); // within the zone
    EXPECT_EQ(prompt(), QStringLiteral("上滑并松开，取消发送"));
    m_finger.moveTo(belowButton(60)); // the first move beyond it changes nothing
    EXPECT_EQ(prompt(), QStringLiteral("上滑并松开，取消发送"));
    EXPECT_FALSE(m_button->cancelUpload());
    m_finger.moveTo(belowButton(80));
    EXPECT_EQ(prompt(), QStringLiteral("松开，取消发送"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->state(), int(RecordStateView::ReleaseToCancel));
    EXPECT_TRUE(m_button->isHighlighted());
    EXPECT_TRUE(m_button->cancelUpload());

    m_finger.moveTo(belowButton(10)); // back inside: entering changes nothing yet
    m_finger.moveTo(centre());        // dragging inside restores the recording prompt
    EXPECT_EQ(prompt(), QStringLiteral("上滑并松开，取消发送"));
    m_finger.moveTo(belowButton(60));
    m_finger.moveTo(belowButton(70));
    m_finger.up();
    holdFor(200);
    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(m_reports.events, QStringList({"start", "cancel"}));
}

TEST_F(AudioRecordViewTest, AReleaseOnTheButtonAfterTheCancelPromptStillCancels)
{
    m_finger.down(centre());
    m_finger.moveTo(belowButton(60));
    m_finger.moveTo(belowButton(80));
    ASSERT_EQ(prompt(), QStringLiteral("松开，取消发送"));
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, centre().toPoint(), 16);
    holdFor(200);
    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(m_reports.events, QStringList({"start", "cancel"}));

    // The next recording, released without moving, is sent.
    m_finger.down(centre());
    holdFor(1000);
    m_finger.up();
    holdFor(200);
    ASSERT_TRUE(waitForReports(4));
    EXPECT_EQ(m_reports.events, QStringList({"start", "cancel", "start", "stop"}));
}

TEST_F(AudioRecordViewTest, EveryRecordingStopsByItselfAfterSixtySeconds)
{
    m_finger.down(centre());
    holdFor(30000);
    m_finger.up();
    holdFor(200);
    ASSERT_TRUE(waitForReports(2));

    m_finger.down(centre()); // 30.2 s after the first began
    holdFor(59000);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->durationLabel()->text(), QStringLiteral("59\""));
    EXPECT_TRUE(m_button->isRecording());
    holdFor(1000);
    EXPECT_EQ(panel(), nullptr);
    holdFor(5000); // the finger is still down
    ASSERT_TRUE(waitForReports(4));
    EXPECT_NEAR(m_reports.durations.value(1), 60.2, 0.03);
    m_finger.moveTo(belowButton(60));
    m_finger.moveTo(belowButton(80));
    m_finger.up();
    holdFor(200);
    processEventsFor(50);
    EXPECT_EQ(m_reports.events, QStringList({"start", "stop", "start", "stop"}));
}

TEST_F(AudioRecordViewTest, TheCounterStopsAtSixty)
{
    RecordStateView panelView(QRectF(0, 0, 200, 200));
    panelView.setDuration(61);
    EXPECT_EQ(panelView.durationLabel()->text(), QStringLiteral("60\""));
    EXPECT_EQ(panelView.duration(), 60);
}

TEST_F(AudioRecordViewTest, AQuickTapReportsNoDuration)
{
    m_finger.down(centre());
    m_finger.up();
    holdFor(200); // still recorded, then stopped: 0.2 s is too short
    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(m_reports.events, QStringList({"start", "stop"}));
    EXPECT_EQ(m_reports.durations, QList<float>{0.0f});
}

TEST_F(AudioRecordViewTest, APressRightAfterAReleaseEndsTheEarlierRecordingFirst)
{
    m_finger.down(centre());
    holdFor(1000);
    m_finger.up();
    holdFor(100); // within the 0.2 s tail
    m_finger.down(centre());
    holdFor(1000);
    m_finger.up();
    holdFor(200);
    ASSERT_TRUE(waitForReports(4));
    EXPECT_EQ(m_reports.events, QStringList({"start", "start", "stop", "stop"}));
    // Each recording reports once, with its own length (the two reports may cross).
    QList<float> durations = m_reports.durations;
    std::sort(durations.begin(), durations.end());
    ASSERT_EQ(durations.size(), 2);
    EXPECT_NEAR(durations[0], 1.1, 0.03);
    EXPECT_NEAR(durations[1], 1.2, 0.03);
}

TEST_F(AudioRecordViewTest, AnOwnersPanelFrameKeepsItsSizeAndIsCentred)
{
    m_button->setIndicatorFrame(QRectF(40, 40, 160, 180));
    m_finger.down(centre());
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->frame(), QRectF(80, 194, 160, 180));
    m_finger.up();
}

TEST_F(AudioRecordViewTest, TheOwnerCanRefuseThePress)
{
    m_reports.allowStart = false;
    m_finger.down(centre());
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(m_button->isRecording());
    m_finger.up();
    holdFor(300);
    EXPECT_TRUE(m_reports.events.isEmpty());
}

TEST_F(AudioRecordViewTest, AMicrophoneThatBreaksDownEndsTheRecordingAsFailed)
{
    const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
    pf::AudioSession::sharedInstance().setInputFactory([speech] {
        auto input = std::make_unique<pf::FileAudioInput>(speech);
        input->failAfter(800ms);
        return input;
    });
    m_finger.down(centre());
    holdFor(1000);
    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(m_reports.events, QStringList({"start", "stop"}));
    EXPECT_EQ(m_reports.durations, QList<float>{0.0f});
    m_finger.up();
    holdFor(200);
    processEventsFor(50);
    EXPECT_EQ(m_reports.events.size(), 2);
}

namespace {

struct PermissionCase
{
    const char *name;
    bool systemAnswers;
    Permission::Code system;
    qint64 stored;
    bool grantsRequest;
    bool records;
    bool alerts;
    int requests;
    qint64 storedAfter;
};

const PermissionCase PermissionCases[] = {
    {"granted", true, Permission::Granted, 0, true, true, false, 0, 0},
    {"denied", true, Permission::Denied, 0, true, false, true, 0, 0},
    {"undetermined, then granted", true, Permission::Undetermined, 0, true, false, false, 1, Permission::Granted},
    {"undetermined, then denied", true, Permission::Undetermined, 0, false, false, false, 1, Permission::Denied},
    {"asks only, nothing stored", false, Permission::Granted, 0, true, false, false, 1, Permission::Granted},
    {"asks only, granted stored", false, Permission::Denied, Permission::Granted, true, true, false, 0, Permission::Granted},
    {"asks only, denied stored", false, Permission::Granted, Permission::Denied, true, false, true, 0, Permission::Denied},
};

} // namespace

TEST_F(AudioRecordViewTest, PressesByPermission)
{
    for (const PermissionCase &testCase : PermissionCases) {
        SCOPED_TRACE(testCase.name);
        m_reports.events.clear();
        pf::UserDefaults::standardUserDefaults().setObject(testCase.stored == 0 ? QVariant() : QVariant(testCase.stored),
                                                           AudioRecordView::RecordPermissionKey);
        auto permission = std::make_unique<pf::FixedRecordPermission>(testCase.systemAnswers, testCase.system,
                                                                      testCase.grantsRequest);
        const pf::FixedRecordPermission *fixed = permission.get();
        allow(std::move(permission));

        m_finger.down(centre());
        EXPECT_EQ(m_button->isRecording(), testCase.records);
        m_finger.up();
        holdFor(200);
        EXPECT_EQ(fixed->requestCount(), testCase.requests);
        // A request's answer comes from another thread and is stored later, on the main queue.
        const auto stored = [] {
            return pf::UserDefaults::standardUserDefaults().integerForKey(AudioRecordView::RecordPermissionKey);
        };
        EXPECT_TRUE(waitUntil([&] { return stored() == testCase.storedAfter; })) << "stored " << stored();
        pf::AlertView *alert = shownAlert();
        EXPECT_EQ(alert != nullptr, testCase.alerts);
        if (alert) {
            EXPECT_EQ(alert->title(), QString());
            EXPECT_EQ(alert->message(), QStringLiteral("该功能需要用到麦克风，\n请到【设置-隐私-麦克风】中开启允许使用麦克风"));
            pf::OverlayDialog::dismissAllAsCancelled();
            uitest::settle();
        }
        if (testCase.records) {
            EXPECT_TRUE(waitForReports(2));
        } else {
            EXPECT_TRUE(m_reports.events.isEmpty());
        }
    }
}

TEST_F(AudioRecordViewTest, AMachineWithoutMicrophoneMeetsTheRefusal)
{
    if (!QMediaDevices::audioInputs().isEmpty())
        GTEST_SKIP() << "this machine has a microphone";
    pf::AudioSession::sharedInstance().setRecordPermission(nullptr); // the device's own answer
    m_finger.down(centre());
    m_finger.up();
    EXPECT_NE(shownAlert(), nullptr);
    EXPECT_FALSE(m_button->isRecording());
    pf::OverlayDialog::dismissAllAsCancelled();
}

TEST_F(AudioRecordViewTest, ShowingTheButtonAsksAhead)
{
    auto permission = std::make_unique<pf::FixedRecordPermission>(true, Permission::Undetermined, true);
    const pf::FixedRecordPermission *fixed = permission.get();
    allow(std::move(permission));
    m_button->setHidden(true);
    m_button->setHidden(false);
    ASSERT_TRUE(waitUntil([&] {
        return pf::UserDefaults::standardUserDefaults().integerForKey(AudioRecordView::RecordPermissionKey)
            == Permission::Granted;
    }));
    EXPECT_EQ(fixed->requestCount(), 1);
}
