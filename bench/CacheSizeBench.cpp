// The settings list's cache-size footer walks the whole Caches folder on a worker. This compares
// that measure (CacheFolders::cacheSize, which skips the folders the clearing keeps) with a bare
// QDirIterator walk summing the same 20,000 files, in turns for a fixed count of rounds.
//   CacheSizeBench [rounds]

#include "Core/Utilities/CacheFolders.h"
#include "Platform/Foundation/AppFolders.h"
#include "support/TempDataRoot.h"
#include "BenchResult.h"
#include "InTurns.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 200;
constexpr int kRounds = 40;

// Fills the data root's caches folder; the root itself is main's, so it is removed at exit.
void fillCaches()
{
    const QDir caches(pf::AppFolders::cachesPath());
    for (int folder = 0; folder < kFolders; ++folder) {
        const QString name = QStringLiteral("folder%1").arg(folder);
        caches.mkpath(name);
        for (int file = 0; file < kFilesPerFolder; ++file) {
            QFile out(caches.filePath(QStringLiteral("%1/%2").arg(name).arg(file)));
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray(file % 64 + 1, 'x'));
        }
    }
}

quint64 bareWalk()
{
    quint64 total = 0;
    QDirIterator it(pf::AppFolders::cachesPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += quint64(it.fileInfo().size());
    }
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempDataRoot root;
    fillCaches();
    bench::InTurns turns([] { return bench::InTurns::seconds([] { benchmark::DoNotOptimize(CacheFolders::cacheSize()); }); },
                         [] { return bench::InTurns::seconds([] { benchmark::DoNotOptimize(bareWalk()); }); });
    turns.run(argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kRounds);
    std::printf("median of the rounds in turns: footer measure %.2f ms, bare walk %.2f ms\n",
                1000 * turns.medianOursSeconds(), 1000 * turns.medianBaselineSeconds());
    bench::printRatio("cache_size_walk", turns.medianRatio());
    return 0;
}
