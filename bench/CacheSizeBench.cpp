// The settings list's cache-size footer walks the whole Caches folder on a worker. This compares
// that measure (CacheFolders::cacheSize, which skips the folders the clearing keeps) with a bare
// QDirIterator walk summing the same 20,000 files; the target is at most 1.2 times the bare walk.

#include "Core/Utilities/CacheFolders.h"
#include "Platform/Foundation/AppFolders.h"
#include "support/TempDataRoot.h"
#include "BenchResult.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 200;

TempDataRoot &dataRoot()
{
    static TempDataRoot *root = [] {
        auto *made = new TempDataRoot;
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
        return made;
    }();
    return *root;
}

void BM_FooterMeasure(benchmark::State &state)
{
    dataRoot();
    for (auto _ : state)
        benchmark::DoNotOptimize(CacheFolders::cacheSize());
}
BENCHMARK(BM_FooterMeasure)->Unit(benchmark::kMillisecond);

void BM_BareWalk(benchmark::State &state)
{
    dataRoot();
    for (auto _ : state) {
        quint64 total = 0;
        QDirIterator it(pf::AppFolders::cachesPath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += quint64(it.fileInfo().size());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::Results results;
    bench::runAll(argc, argv, results);
    bench::printRatio("cache_size_walk", results.timeRatio("BM_FooterMeasure", "BM_BareWalk"));
    return 0;
}
