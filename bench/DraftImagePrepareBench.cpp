// Preparing nine 12-megapixel photos for upload (a draft image per photo: read scaled down while
// decoding, then the 640-wide JPEG draft file written), against a bare scaled QImageReader read
// of the same files on as many threads, in turns (bench/InTurns.h) for a fixed count of rounds.
// The photos are made in the run, and every round writes into an empty draft folder.
//   DraftImagePrepareBench [rounds]

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Screen.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "BenchResult.h"
#include "InTurns.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kPhotos = 9;
constexpr int kRounds = 40;

QStringList writePhotos(const QTemporaryDir &folder)
{
    QStringList photos;
    for (int i = 0; i < kPhotos; ++i) {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(i * 30, 120, 200));
        for (int y = 0; y < photo.height(); y += 7)
            photo.setPixelColor((y * 13) % photo.width(), y, Qt::black);
        const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        photo.save(path, "JPEG", 90);
        photos.append(path);
    }
    return photos;
}

// One round of ours: the nine photos prepared into an empty draft folder, as the first pick of
// these photos does (files made, none replaced).
double prepareDraftImages(const QStringList &photos, const QTemporaryDir &root, int round)
{
    pf::AppFolders::setDataRoot(QDir(root.path()).filePath(QString::number(round)));
    return bench::InTurns::seconds([&photos] {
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
        for (const QString &path : photos)
            images.append(JurvanDraftImage::withImageFile(path));
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    });
}

double bareScaledRead(const QStringList &photos)
{
    const QSize screen = pf::Screen::main().pixelSize();
    return bench::InTurns::seconds([&photos, screen] {
        for (const QString &path : photos) {
            QThreadPool::globalInstance()->start([screen, path] {
                QImageReader reader(path);
                reader.setScaledSize(reader.size().scaled(screen, Qt::KeepAspectRatio));
                QImage picture = reader.read();
                benchmark::DoNotOptimize(picture);
            });
        }
        QThreadPool::globalInstance()->waitForDone();
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QTemporaryDir photoFolder;
    const QStringList photos = writePhotos(photoFolder);
    // The photos just written (and what earlier programs wrote) would otherwise reach the disk
    // during the first benchmark's syncs and be charged to our path alone.
    ::sync();
    QTemporaryDir root;
    int round = 0;
    bench::InTurns turns([&] { return prepareDraftImages(photos, root, ++round); }, [&photos] { return bareScaledRead(photos); });
    turns.run(argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kRounds);
    std::printf("nine photos, median of %d rounds in turns: prepared %.1f ms, bare scaled read %.1f ms\n", round - 1,
                1000 * turns.medianOursSeconds(), 1000 * turns.medianBaselineSeconds());
    bench::printRatio("draft_image_prepare", turns.medianRatio());
    return 0;
}
