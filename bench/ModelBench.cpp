// Building feed records from reply bytes as the client reads them (the strict reader, then the
// records), as a ratio to a bare parse of the same bytes, and archiving and restoring a cache of
// articles.
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "BenchResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// One feed item as the server sends it: article fields, counts, author, topic, source, and a
// video on every fifth item.
QJsonObject feedItem(int index)
{
    QJsonObject item{
        {"id", 100000 + index},
        {"itemId", 500000 + index},
        {"welmURL", QStringLiteral("http://portal.example/a/%1").arg(index)},
        {"title", QStringLiteral("本地新闻标题 %1：社区活动周末举行").arg(index)},
        {"content", QStringLiteral("摘要文字，描述这条新闻的主要内容，长度与真实摘要相近。").repeated(3)},
        {"imageId", QStringLiteral("img%1.640.480.0.0").arg(index)},
        {"imgDim", "640x480"},
        {"imgRatio", "1.333"},
        {"imageIds", QJsonArray{"a1", "a2", "a3"}},
        {"articleTime", 1700000000 + index},
        {"updateTime", 1700000500 + index},
        {"like", 0},
        {"read", index % 2},
        {"pin", 0},
        {"showType", 2},
        {"cat", "0"},
        {"clipId", "12"},
        {"stat", QJsonObject{{"comments", index}, {"likes", 3}, {"shares", 1}, {"views", 120}}},
        {"creator", QJsonObject{{"id", 42 + index}, {"name", "作者"}, {"avatar", "av42"}, {"level", "3"}}},
        {"topic", QJsonObject{{"id", 7}, {"name", "话题"}, {"star", 0}}},
        {"source", QJsonObject{{"id", 3}, {"name", "来源"}, {"desc", "http://source.example"}}},
    };
    if (index % 5 == 0)
        item.insert("videos", QJsonArray{QJsonObject{{"image", "poster"}, {"mp4", "http://v.example/1.mp4"}}});
    return item;
}

QByteArray feedPage(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(feedItem(i));
    return QJsonDocument(QJsonObject{{"code", 0}, {"items", items}, {"next", "cursor"}}).toJson(QJsonDocument::Compact);
}

QList<std::shared_ptr<JurvanArticle>> articlesOf(const QJsonObject &page)
{
    QList<std::shared_ptr<JurvanArticle>> articles;
    for (const QJsonValue &item : page.value("items").toArray()) {
        if (auto article = JurvanArticle::fromDictionary(item))
            articles.append(std::move(article));
    }
    return articles;
}

// Times the parse and the parse with records side by side, so the ratio holds on any machine.
void BM_FeedPageRecords(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray bytes = feedPage(int(state.range(0)));
    std::chrono::duration<double> parseOnly{};
    std::chrono::duration<double> withRecords{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(parsed.object().size());
        const auto parsedAt = Clock::now();
        const auto articles = articlesOf(pf::JsonReader::readObject(bytes).value_or(QJsonObject()));
        benchmark::DoNotOptimize(articles.size());
        const auto builtAt = Clock::now();
        parseOnly += parsedAt - start;
        withRecords += builtAt - parsedAt;
        state.SetIterationTime(std::chrono::duration<double>(builtAt - parsedAt).count());
    }
    state.counters["parse_us"] = benchmark::Counter(parseOnly.count() * 1e6 / double(state.iterations()));
    state.counters["ratio_to_parse"] = withRecords.count() / parseOnly.count();
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_FeedPageRecords)->Arg(20)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

QVariant articleCache()
{
    QVariantList cache;
    const auto articles = articlesOf(QJsonDocument::fromJson(feedPage(1000)).object());
    for (const auto &article : articles)
        cache.append(QVariant::fromValue(pf::CodingPtr(article)));
    return cache;
}

void BM_ArchiveArticles(benchmark::State &state)
{
    const QVariant cache = articleCache();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = pf::KeyedArchiver::archivedData(cache);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["archive_kB"] = double(size) / 1024.0;
}
BENCHMARK(BM_ArchiveArticles)->Unit(benchmark::kMillisecond);

void BM_RestoreArticles(benchmark::State &state)
{
    const QByteArray bytes = pf::KeyedArchiver::archivedData(articleCache());
    for (auto _ : state) {
        const QVariantList restored = pf::KeyedUnarchiver::unarchivedValue(bytes).toList();
        if (restored.size() != 1000)
            state.SkipWithError("the cache did not come back whole");
        benchmark::DoNotOptimize(restored.size());
    }
}
BENCHMARK(BM_RestoreArticles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    bench::Results results;
    bench::runAll(argc, argv, results);
    bench::printRatio("feed_records_to_parse", results.counter("BM_FeedPageRecords/200", "ratio_to_parse"));
    return 0;
}
