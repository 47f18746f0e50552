/*
 * Checks the voice clips twice over: the generated silence directly, by frame arithmetic, and the
 * audio route through a running server, whose bytes must equal either generated silence or a
 * bundled recording.
 */
#include "TestHttpClient.h"
#include "sample/VoiceClipService.h"
#include "support/LocalServer.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The length is given in tenths of a second at 3200 samples each, and a frame is 144 bytes for
// 1152 samples. For 52 tenths that is 166400 samples, or 144.4 frames, so 145 frames are expected;
// the two bounds together allow no other count.
TEST(VoiceClipServiceTest, SilenceLastsAtLeastTheClipInWholeFrames)
{
    for (const int tenths : {1, 10, 52, 600}) {
        const QByteArray clip = sample::VoiceClipService::silentMp3(tenths);
        ASSERT_EQ(clip.size() % 144, 0);
        const qint64 frames = clip.size() / 144;
        EXPECT_GE(frames * 1152, qint64(tenths) * 3200) << tenths;
        EXPECT_LT((frames - 1) * 1152, qint64(tenths) * 3200) << tenths;
        EXPECT_EQ(clip.left(4), QByteArray::fromHex("fffb18c4"));
    }
}

TEST(VoiceClipServiceTest, ServesTheClipsOfTheSamplePortalOnly)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const HttpResult clip = client.get("/api/audio?audioId=9302&type=mp3");
    EXPECT_EQ(clip.status, 200);
    EXPECT_EQ(clip.contentType, "audio/mpeg");
    EXPECT_EQ(clip.body, sample::VoiceClipService::silentMp3(87));
    // An unknown id and a missing one are both answered with 404.
    EXPECT_EQ(client.get("/api/audio?audioId=1&type=mp3").status, 404);
    EXPECT_EQ(client.get("/api/audio").status, 404);
}

TEST(VoiceClipServiceTest, ServesTheSpokenClipsAsRecorded)
{
    LocalServer server;
    TestHttpClient client(server.port());
    // A recording that cannot be opened gives an empty array, so the comparison with a served clip
    // fails.
    const auto recording = [](const QString &name) {
        QFile file(LocalServer::bundledData() + QStringLiteral("/voice/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const HttpResult mp3 = client.get("/api/audio?audioId=9304&type=mp3");
    EXPECT_EQ(mp3.status, 200);
    EXPECT_EQ(mp3.contentType, "audio/mpeg");
    EXPECT_EQ(mp3.body, recording(QStringLiteral("yunxi.mp3")));
    // The request says mp3, but the content type follows the recording that is served.
    const HttpResult caf = client.get("/api/audio?audioId=9305&type=mp3");
    EXPECT_EQ(caf.status, 200);
    EXPECT_EQ(caf.contentType, "audio/x-caf");
    EXPECT_EQ(caf.body, recording(QStringLiteral("yunxi.caf")));
    EXPECT_TRUE(caf.body.startsWith("caff"));
    // A service provider's voice comments are clips too.
    EXPECT_EQ(client.get("/api/audio?audioId=7960&type=mp3").body, recording(QStringLiteral("yunxi.caf")));
    EXPECT_EQ(client.get("/api/audio?audioId=7968&type=mp3").body, sample::VoiceClipService::silentMp3(25));
}

} // namespace
