#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/NullAudioOutput.h"

#include "support/AudioSamples.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PlayerReports : pf::AudioPlayerDelegate
{
    void audioPlayerDidFinishPlaying(pf::AudioPlayer *, bool successfully) override { results.append(successfully); }
    QList<bool> results;
};

// The sample portal's spoken clip, 1.29 s as recorded by the app.
QUrl spokenClip(const QString &kind)
{
    return QUrl::fromLocalFile(LocalServer::bundledData() + QStringLiteral("/voice/yunxi.") + kind);
}

class AudioPlayerTest : public ::testing::Test
{
protected:
    AudioPlayerTest()
    {
        pf::AudioSession::sharedInstance().setOutputFactory([] { return std::make_unique<pf::NullAudioOutput>(); });
    }
    ~AudioPlayerTest() override { pf::AudioSession::sharedInstance().setOutputFactory({}); }

    QUrl fileWith(const QByteArray &bytes, const QString &name)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(path);
    }
    // Lets the worker decode the clip before the time runs.
    static void letDecode(pf::AudioPlayer &player) { ASSERT_TRUE(waitUntil([&] { return player.isPrepared(); })); }

    QTemporaryDir m_dir;
    ManualTime m_time;
    PlayerReports m_reports;
};

} // namespace

TEST_F(AudioPlayerTest, AVoiceClipPlaysToItsEndInRealTime)
{
    pf::AudioPlayer player(spokenClip(QStringLiteral("caf")));
    ASSERT_TRUE(player.isValid());
    player.setDelegate(&m_reports);
    EXPECT_NEAR(player.duration(), 1.29, 0.001);
    ASSERT_TRUE(player.play());
    EXPECT_TRUE(player.isPlaying());
    letDecode(player);

    m_time.advance(1200);
    EXPECT_TRUE(m_reports.results.isEmpty());
    m_time.advance(200);
    EXPECT_EQ(m_reports.results, QList<bool>{true});
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, PauseHoldsThePlaceAndPlayAfterTheEndStartsAgain)
{
    pf::AudioPlayer player(spokenClip(QStringLiteral("caf")));
    player.setDelegate(&m_reports);
    player.prepareToPlay();
    letDecode(player);
    player.play();
    m_time.advance(500);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    m_time.advance(5000);
    EXPECT_TRUE(m_reports.results.isEmpty());

    player.play();
    m_time.advance(700);
    EXPECT_TRUE(m_reports.results.isEmpty());
    m_time.advance(200);
    EXPECT_EQ(m_reports.results, QList<bool>{true});

    player.play(); // the whole clip again
    m_time.advance(1200);
    EXPECT_EQ(m_reports.results.size(), 1);
    m_time.advance(200);
    EXPECT_EQ(m_reports.results, QList<bool>({true, true}));
}

TEST_F(AudioPlayerTest, TheDecoderIsChosenByContentNotByName)
{
    // An MP3 named like a voice clip, as downloads are; Qt's player keeps real time with or
    // without a speaker.
    QFile mp3(spokenClip(QStringLiteral("mp3")).toLocalFile());
    ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));
    pf::AudioPlayer player(fileWith(mp3.readAll(), QStringLiteral("9304.caf")));
    ASSERT_TRUE(player.isValid());
    player.setDelegate(&m_reports);
    ASSERT_TRUE(player.play());
    EXPECT_TRUE(waitUntil([&] { return !m_reports.results.isEmpty(); }, 6000));
    EXPECT_EQ(m_reports.results, QList<bool>{true});
}

TEST_F(AudioPlayerTest, FilesThatCannotBePlayedEndWithoutSound)
{
    EXPECT_FALSE(pf::AudioPlayer(QUrl::fromLocalFile(QStringLiteral("/no/such/clip.caf"))).isValid());
    EXPECT_FALSE(pf::AudioPlayer(fileWith({}, QStringLiteral("empty.caf"))).isValid());
    pf::AudioPlayer brokenClip(fileWith(QByteArray("caff\0\1\0\0 and then nothing", 26), QStringLiteral("broken.caf")));
    EXPECT_FALSE(brokenClip.isValid());
    EXPECT_FALSE(brokenClip.play());
    EXPECT_FALSE(brokenClip.isPlaying());

    pf::AudioPlayer noise(fileWith(QByteArray(4000, 'x'), QStringLiteral("noise.mp3")));
    ASSERT_TRUE(noise.isValid());
    noise.setDelegate(&m_reports);
    noise.play();
    EXPECT_TRUE(waitUntil([&] { return !m_reports.results.isEmpty(); }, 6000));
    EXPECT_EQ(m_reports.results, QList<bool>{false});
    EXPECT_FALSE(noise.isPlaying());
}
