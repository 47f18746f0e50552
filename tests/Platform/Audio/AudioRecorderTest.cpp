#include "Platform/Audio/AudioRecorder.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/FileAudioInput.h"
#include "Platform/Audio/VoiceClipReader.h"

#include "support/AudioSamples.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class NoMicrophone : public pf::AudioInput
{
public:
    bool start() override { return false; }
    void stop() override {}
};

struct RecorderReports : pf::AudioRecorderDelegate
{
    void audioRecorderDidFinishRecording(pf::AudioRecorder *, bool successfully) override { results.append(successfully); }
    QList<bool> results;
};

class AudioRecorderTest : public ::testing::Test
{
protected:
    ~AudioRecorderTest() override { pf::AudioSession::sharedInstance().setInputFactory({}); }

    void hear(std::function<std::unique_ptr<pf::AudioInput>()> input)
    {
        pf::AudioSession::sharedInstance().setInputFactory(std::move(input));
    }
    QUrl clipUrl() const { return QUrl::fromLocalFile(QDir(m_dir.path()).filePath(QStringLiteral("clip.caf"))); }
    QByteArray clip() const
    {
        QFile file(clipUrl().toLocalFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    ManualTime m_time;
    RecorderReports m_reports;
};

} // namespace

TEST_F(AudioRecorderTest, RecordsWhatTheMicrophoneHearsIntoAVoiceClip)
{
    const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
    hear([&speech] { return std::make_unique<pf::FileAudioInput>(speech); });
    pf::AudioRecorder recorder(clipUrl());
    recorder.setDelegate(&m_reports);
    ASSERT_TRUE(recorder.record());
    EXPECT_TRUE(recorder.isRecording());

    m_time.advance(3200);
    EXPECT_NEAR(recorder.currentTime(), 3.2, 0.03);
    // The file grows while the user speaks.
    recorder.waitForPendingWrites();
    EXPECT_GT(clip().size(), 4000);
    recorder.stop();
    EXPECT_FALSE(recorder.isRecording());
    ASSERT_TRUE(waitUntil([&] { return !m_reports.results.isEmpty(); }));

    EXPECT_EQ(m_reports.results, QList<bool>{true});
    const QByteArray bytes = clip();
    EXPECT_NEAR(pf::VoiceClipReader::duration(bytes).value_or(0), 3.2, 0.04);
    const std::optional<std::vector<std::int16_t>> decoded = pf::VoiceClipReader::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_GE(audiotest::similarity(speech, *decoded), 0.78);
}

TEST_F(AudioRecorderTest, AMicrophoneThatBreaksDownEndsTheRecordingUnsuccessfully)
{
    hear([] {
        auto input = std::make_unique<pf::FileAudioInput>(audiotest::sample(QStringLiteral("tone.wav")));
        input->failAfter(500ms);
        return input;
    });
    pf::AudioRecorder recorder(clipUrl());
    recorder.setDelegate(&m_reports);
    ASSERT_TRUE(recorder.record());
    m_time.advance(600);
    ASSERT_TRUE(waitUntil([&] { return !m_reports.results.isEmpty(); }));
    EXPECT_EQ(m_reports.results, QList<bool>{false});
    EXPECT_FALSE(recorder.isRecording());
    // What was heard is kept in a valid file; stopping afterwards reports nothing more.
    EXPECT_NEAR(pf::VoiceClipReader::duration(clip()).value_or(0), 0.5, 0.04);
    recorder.stop();
    processEventsFor(50);
    EXPECT_EQ(m_reports.results.size(), 1);
}

TEST_F(AudioRecorderTest, NoMicrophoneOrNoFileEndsAtOnceUnsuccessfully)
{
    hear([] { return std::make_unique<NoMicrophone>(); });
    pf::AudioRecorder noMicrophone(clipUrl());
    noMicrophone.setDelegate(&m_reports);
    EXPECT_FALSE(noMicrophone.record());

    hear([] { return std::make_unique<pf::FileAudioInput>(std::vector<std::int16_t>()); });
    pf::AudioRecorder remote(QUrl(QStringLiteral("http://example.com/clip.caf")));
    remote.setDelegate(&m_reports);
    EXPECT_FALSE(remote.record());

    ASSERT_TRUE(waitUntil([&] { return m_reports.results.size() == 2; }));
    EXPECT_EQ(m_reports.results, QList<bool>({false, false}));
    EXPECT_FALSE(noMicrophone.isRecording());
}
