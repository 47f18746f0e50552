#include "Platform/UI/Images/ImageLoader.h"

#include "Platform/UI/Images/FloodingHost.h"
#include "Platform/UI/Images/LoopbackImageServer.h"
#include "support/ResidentMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

using pf::ImageDecoder;
using pf::ImageLoader;
using pf::ImageLoadResult;

namespace {

constexpr ImageDecoder::Target Thumbnail{{80, 60}, 2.0};

class ImageLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setResponse("/photo.jpg", {LoopbackImageServer::jpeg({1600, 1200})});
        loader = makeLoader();
    }

    std::unique_ptr<ImageLoader> makeLoader() const
    {
        ImageLoader::Settings settings;
        settings.cacheFolder = dir.path() + QStringLiteral("/ImageCache");
        return std::make_unique<ImageLoader>(settings);
    }

    ImageLoadResult load(const QString &path, ImageDecoder::Target target = Thumbnail,
                         ImageLoader::Options options = {})
    {
        std::optional<ImageLoadResult> result;
        loader->load(server.url(path), target, options, [&](const ImageLoadResult &r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        return result.value_or(ImageLoadResult{});
    }

    QTemporaryDir dir;
    LoopbackImageServer server;
    std::unique_ptr<ImageLoader> loader;
};

// Records the thread and sizes of every decode while it lives.
class DecodeRecorder
{
public:
    struct Decode
    {
        QThread *thread;
        QSize source;
        QSize decoded;
    };

    DecodeRecorder()
    {
        ImageDecoder::setObserver([this](const QSize &source, const QSize &decoded) {
            QMutexLocker lock(&m_mutex);
            m_decodes.append({QThread::currentThread(), source, decoded});
        });
    }
    ~DecodeRecorder() { ImageDecoder::setObserver({}); }

    QList<Decode> decodes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_decodes;
    }

private:
    mutable QMutex m_mutex;
    QList<Decode> m_decodes;
};

} // namespace

TEST_F(ImageLoaderTest, SecondLoadIsAMemoryHit)
{
    const ImageLoadResult first = load("/photo.jpg");
    ASSERT_TRUE(first.succeeded());
    EXPECT_EQ(first.source, ImageLoadResult::Source::Network);
    const ImageLoadResult second = load("/photo.jpg");
    EXPECT_EQ(second.source, ImageLoadResult::Source::Memory);
    EXPECT_EQ(server.hits("/photo.jpg"), 1);
    EXPECT_FALSE(loader->cachedImage(server.url("/photo.jpg"), Thumbnail).isNull());
}

// Fetching ahead for a later page must not push the pictures on screen out of memory.
TEST_F(ImageLoaderTest, PrefetchKeepsTheBytesOnDiskAndDecodesNothing)
{
    DecodeRecorder recorder;
    ASSERT_TRUE(load("/photo.jpg").succeeded());
    server.setResponse("/ahead.jpg", {LoopbackImageServer::jpeg({800, 600})});
    const QString key = ImageLoader::cacheKey(server.url("/ahead.jpg"));
    loader->prefetch(server.url("/ahead.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader->diskCache().contains(key); }, 5000));
    loader->prefetch(server.url("/ahead.jpg"));
    EXPECT_TRUE(load("/ahead.jpg").succeeded());
    EXPECT_EQ(server.hits("/ahead.jpg"), 1) << "one download, whoever came first";
    EXPECT_EQ(recorder.decodes().size(), 2) << "the thumbnail and the later load, nothing for the prefetch";
    EXPECT_FALSE(loader->cachedImage(server.url("/photo.jpg"), Thumbnail).isNull());
}

TEST_F(ImageLoaderTest, RestartedLoaderFindsTheImageOnDisk)
{
    ASSERT_TRUE(load("/photo.jpg").succeeded());
    EXPECT_TRUE(loader->diskCache().contains(ImageLoader::cacheKey(server.url("/photo.jpg"))));
    loader = makeLoader();
    EXPECT_EQ(loader->diskImage(ImageLoader::cacheKey(server.url("/photo.jpg"))).size(), QSizeF(1600, 1200));
    const ImageLoadResult again = load("/photo.jpg");
    EXPECT_EQ(again.source, ImageLoadResult::Source::Disk);
    EXPECT_EQ(server.hits("/photo.jpg"), 1);
}

TEST_F(ImageLoaderTest, DecodesAtDisplaySizeOffTheGuiThread)
{
    DecodeRecorder recorder;
    const ImageLoadResult result = load("/photo.jpg");
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.image.bitmap().size(), QSize(160, 120));
    EXPECT_NEAR(result.image.size().width(), 80, 0.5);
    EXPECT_NEAR(result.image.size().height(), 60, 0.5);
    const QList<DecodeRecorder::Decode> decodes = recorder.decodes();
    ASSERT_EQ(decodes.size(), 1);
    EXPECT_NE(decodes.first().thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(decodes.first().source, QSize(1600, 1200));
}

TEST_F(ImageLoaderTest, CoveringSizeKeepsTheAspectRatioAndEnlargesOnlyALittle)
{
    // A 4:3 photo in a square view covers it: the short side fits, the long side overflows.
    const ImageLoadResult square = load("/photo.jpg", {{50, 50}, 2.0});
    EXPECT_EQ(square.image.bitmap().size(), QSize(134, 100));
    EXPECT_NEAR(square.image.size().height(), 50, 0.5);
    const ImageLoadResult huge = load("/photo.jpg", {{2000, 1500}, 2.0});
    EXPECT_EQ(huge.image.bitmap().size(), QSize(1600, 1200));
    EXPECT_NEAR(huge.image.size().width(), 2000, 0.5);
    // A little too small is enlarged once, so it is drawn pixel for pixel.
    const ImageLoadResult near = load("/photo.jpg", {{1000, 750}, 2.0});
    EXPECT_EQ(near.image.bitmap().size(), QSize(2000, 1500));
    EXPECT_NEAR(near.image.size().width(), 1000, 0.5);
}

TEST_F(ImageLoaderTest, CancelledLoadNeverCompletesAndStopsTheDownload)
{
    server.setResponse("/slow.jpg", {LoopbackImageServer::jpeg({64, 64}), 200, "image/jpeg", 300});
    bool completed = false;
    const pf::ImageLoadOperation operation = loader->load(server.url("/slow.jpg"), Thumbnail, {},
                                                          [&](const ImageLoadResult &) { completed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/slow.jpg") == 1; }, 5000));
    operation.cancel();
    // Asked for again: a download still running would be joined, and its answer would reach the
    // cancelled load no later than this one; a stopped one is made anew.
    bool loadedAgain = false;
    loader->load(server.url("/slow.jpg"), Thumbnail, {}, [&](const ImageLoadResult &r) { loadedAgain = r.succeeded(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadedAgain; }, 5000));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(operation.isCancelled());
    EXPECT_EQ(server.hits("/slow.jpg"), 2) << "the cancelled download stopped";
}

TEST_F(ImageLoaderTest, LoadsOfOneUrlShareTheDownload)
{
    int completions = 0;
    for (const ImageDecoder::Target &target : {Thumbnail, ImageDecoder::Target{{40, 40}, 2.0}, Thumbnail})
        loader->load(server.url("/photo.jpg"), target, {}, [&](const ImageLoadResult &r) { completions += r.succeeded(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions == 3; }, 5000));
    EXPECT_EQ(server.hits("/photo.jpg"), 1);
}

TEST_F(ImageLoaderTest, FailedUrlIsRetriedOnlyWhenAsked)
{
    const ImageLoadResult missing = load("/missing.jpg");
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.error.code(), ImageLoader::DownloadFailed);
    EXPECT_EQ(load("/missing.jpg").error.code(), ImageLoader::PreviouslyFailed);
    EXPECT_EQ(server.hits("/missing.jpg"), 1);
    load("/missing.jpg", Thumbnail, ImageLoader::Option::RetryFailed);
    EXPECT_EQ(server.hits("/missing.jpg"), 2);
}

TEST_F(ImageLoaderTest, DataThatIsNoImageFailsAndIsNotKept)
{
    server.setResponse("/page.jpg", {"<html>not an image</html>", 200, "text/html"});
    const ImageLoadResult result = load("/page.jpg");
    EXPECT_EQ(result.error.code(), ImageLoader::UndecodableData);
    EXPECT_FALSE(loader->diskCache().contains(ImageLoader::cacheKey(server.url("/page.jpg"))));
}

TEST_F(ImageLoaderTest, OversizedReplyIsDropped)
{
    ImageLoader::Settings settings;
    settings.cacheFolder = dir.path() + QStringLiteral("/small");
    settings.maxDownloadBytes = 1000;
    loader = std::make_unique<ImageLoader>(settings);
    const ImageLoadResult result = load("/photo.jpg");
    EXPECT_EQ(result.error.code(), ImageLoader::DownloadFailed);
    EXPECT_EQ(result.error.localizedDescription(), QStringLiteral("图片数据过大"));
}

// A hostile host floods the loader with a body far past its cap while the GUI thread is busy
// (each progress report stands for a 20 ms frame). A length announced past the cap is refused
// before the body is read; a body in chunks is read no further than the cap. Qt never reads far
// ahead of the loader, so the process holds little more than what was read at its peak (before,
// the announced flood was read to 44 MB and the chunked one to 114 MB at an 84 MB peak).
TEST_F(ImageLoaderTest, AHostileHostsFloodEndsWithinTheCap)
{
    const qint64 cap = ImageLoader::Settings().maxDownloadBytes;
    const struct
    {
        const char *name;
        bool announced;
        qint64 mostSent; // of the body, what the client could have read (with the system's buffers)
        qint64 mostPeak;
    } cases[] = {
        {"announced", true, cap / 2, cap / 4},
        {"in chunks", false, 2 * cap, cap + cap / 2},
    };
    for (const auto &flood : cases) {
        SCOPED_TRACE(flood.name);
        FloodingHost host(200LL * 1000 * 1000, flood.announced);
        const qint64 residentBefore = residentmemory::currentBytes();
        residentmemory::resetPeak();

        std::optional<ImageLoadResult> result;
        loader->load(host.url(QStringLiteral("/flood.png")), Thumbnail, {}, [&](const ImageLoadResult &r) { result = r; },
                     [](qint64, qint64) { QThread::msleep(20); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));

        EXPECT_EQ(result->error.localizedDescription(), QStringLiteral("图片数据过大"));
        EXPECT_LT(host.bodyBytesSent(), flood.mostSent);
        if (residentmemory::isMeaningful)
            EXPECT_LT(residentmemory::peakBytes() - residentBefore, flood.mostPeak);
    }
}

TEST_F(ImageLoaderTest, DamagedDiskFileIsFetchedAgain)
{
    const QString key = ImageLoader::cacheKey(server.url("/photo.jpg"));
    ASSERT_TRUE(loader->diskCache().store(key, "garbage"));
    const ImageLoadResult result = load("/photo.jpg");
    EXPECT_EQ(result.source, ImageLoadResult::Source::Network);
    EXPECT_TRUE(ImageDecoder::canDecode(loader->diskCache().data(key)));
}

TEST_F(ImageLoaderTest, InvalidUrlsFailWithoutNetwork)
{
    for (const QUrl &url : {QUrl(), QUrl("ftp://127.0.0.1/a.jpg"), QUrl("file:///etc/passwd"), QUrl("http:///a.jpg")}) {
        std::optional<ImageLoadResult> result;
        loader->load(url, Thumbnail, {}, [&](const ImageLoadResult &r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "completions run one turn later";
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 1000));
        EXPECT_EQ(result->error.code(), ImageLoader::InvalidUrl) << url.toString().toStdString();
    }
}

TEST_F(ImageLoaderTest, StoredImageIsFoundInMemoryAndOnDisk)
{
    QImage bitmap(8, 8, QImage::Format_ARGB32);
    bitmap.fill(Qt::blue);
    loader->storeImage(bitmap, "share-thumb", true);
    EXPECT_FALSE(loader->memoryCache().image("share-thumb").isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader->diskCache().contains("share-thumb"); }, 2000));
    bool cleared = false;
    loader->clearDisk([&] { cleared = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return cleared; }, 2000));
    EXPECT_FALSE(loader->diskCache().contains("share-thumb"));
}

namespace {

// Progress is heard while the image comes over the network, and only then.
TEST_F(ImageLoaderTest, ProgressIsReportedForTheDownloadOnly)
{
    const qint64 size = LoopbackImageServer::jpeg({1600, 1200}).size();
    QList<QPair<qint64, qint64>> reports;
    std::optional<ImageLoadResult> result;
    const auto progress = [&](qint64 received, qint64 expected) { reports.append({received, expected}); };
    loader->load(server.url("/photo.jpg"), Thumbnail, {}, [&](const ImageLoadResult &r) { result = r; }, progress);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), qMakePair(size, size));

    reports.clear();
    result.reset();
    loader->load(server.url("/photo.jpg"), Thumbnail, {}, [&](const ImageLoadResult &r) { result = r; }, progress);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_TRUE(reports.isEmpty()) << "a memory hit";
}

} // namespace
