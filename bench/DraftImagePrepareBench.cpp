// Preparing nine 12-megapixel photos for upload (a draft image per photo: read scaled down while
// decoding, then the 640-wide JPEG draft file written), against a bare scaled QImageReader read
// of the same files on as many threads. The photos are made in the run, and every round writes
// into an empty draft folder. Target: at most 1.3 × the bare read.

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Screen.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "BenchResult.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <unistd.h>

namespace {

constexpr int kPhotos = 9;

const QStringList &photos()
{
    static QTemporaryDir *folder = new QTemporaryDir;
    static const QStringList paths = [] {
        QStringList made;
        for (int i = 0; i < kPhotos; ++i) {
            QImage photo(4000, 3000, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(i * 30, 120, 200));
            for (int y = 0; y < photo.height(); y += 7)
                photo.setPixelColor((y * 13) % photo.width(), y, Qt::black);
            const QString path = folder->filePath(QStringLiteral("photo%1.jpg").arg(i));
            photo.save(path, "JPEG", 90);
            made.append(path);
        }
        return made;
    }();
    return paths;
}

void BM_PrepareDraftImages(benchmark::State &state)
{
    QTemporaryDir root;
    int round = 0;
    for (auto _ : state) {
        // As the first pick of these photos does: files are made, none replaced.
        state.PauseTiming();
        pf::AppFolders::setDataRoot(QDir(root.path()).filePath(QString::number(++round)));
        state.ResumeTiming();
        QList<std::shared_ptr<JurvanDraftImage>> images;
        // Done when the last image says so, as a screen learns it: by the notification, not by
        // polling (which would add up to a poll's interval to every run).
        QEventLoop loop;
        QObject owner;
        pf::NotificationCenter::defaultCenter().addObserver(&owner, JurvanDraftImage::DidPrepareNotification,
                                                            [&](const pf::Notification &) {
            if (std::none_of(images.cbegin(), images.cend(), [](const auto &image) { return image->isPreparing(); }))
                loop.quit();
        });
        for (const QString &path : photos())
            images.append(JurvanDraftImage::withImageFile(path));
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void BM_BareScaledRead(benchmark::State &state)
{
    const QSize screen = pf::Screen::main().pixelSize();
    for (auto _ : state) {
        for (const QString &path : photos()) {
            QThreadPool::globalInstance()->start([screen, path] {
                QImageReader reader(path);
                reader.setScaledSize(reader.size().scaled(screen, Qt::KeepAspectRatio));
                QImage picture = reader.read();
                benchmark::DoNotOptimize(picture);
            });
        }
        QThreadPool::globalInstance()->waitForDone();
    }
}

BENCHMARK(BM_PrepareDraftImages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareScaledRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    photos();
    // The photos just written (and what earlier programs wrote) would otherwise reach the disk
    // during the first benchmark's syncs and be charged to our path alone.
    ::sync();
    bench::Results results;
    bench::runAll(argc, argv, results);
    bench::printRatio("draft_image_prepare", results.timeRatio("BM_PrepareDraftImages", "BM_BareScaledRead"));
    return 0;
}
