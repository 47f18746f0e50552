// Building a feed page's records from its reply bytes on the feed calls' own path (the
// transport's strict check into simdjson's document, then ClipPageReply), as a ratio to a bare
// parse of the same bytes, measured in turns; and archiving and restoring a cache of articles.
#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/API/Transport/WelmAPIResponseSerializer.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "BenchResult.h"
#include "InTurns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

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

// A "clip/items" page as the server sends it: the column, the articles, the carousel, the cursor.
QByteArray feedPage(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(feedItem(i));
    const QJsonObject clip{{"clipId", 12}, {"name", "本地新闻"}, {"type", 0}, {"template", 1}, {"updateTime", 1700000900}};
    const QJsonArray headlines{QJsonObject{{"imageId", "h1"}, {"itemId", 500001}, {"title", "头条"}},
                               QJsonObject{{"imageId", "h2"}, {"itemId", 500002}, {"title", "头条二"}}};
    return QJsonDocument(QJsonObject{{"code", 0}, {"clip", clip}, {"articles", items}, {"headlines", headlines}, {"next", 10}})
        .toJson(QJsonDocument::Compact);
}

// What the feed call hands on for a page's bytes: the transport's check into the document (the
// body's step of WelmAPIResponseSerializer after the status), then the page's records.
ClipPageReply clipPageOf(const WelmAPIResponseSerializer &serializer, const QByteArray &bytes)
{
    std::optional<pf::Error> error;
    const auto document = serializer.decodedDocument(bytes, QUrl(QStringLiteral("http://portal.example/api/clip/items")), &error);
    return ClipPageReply::read(document.value_or(pf::JsonDom()), ClipPageReply::Strictness::ArraysMayBeEmpty);
}

constexpr int kPageRounds = 200;

// glibc keeps small blocks just freed aside and merges them at the next large request: without
// this, a side paid inside its timing for merging what letting go of its last result freed. A
// large block (below the size glibc maps on its own) asked for and given back does that merge.
void settleFreedMemory()
{
    constexpr std::size_t kLargeBlock = 64 * 1024;
    void *block = std::malloc(kLargeBlock);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// The app's path and a bare QJsonDocument parse of the same bytes, in turns after a warm-up, a
// fixed count of rounds; the ratio is the median of the rounds' own.
double feedRecordsToParse(int items)
{
    const QByteArray bytes = feedPage(items);
    const auto serializer = WelmAPIResponseSerializer::serializerWithReadingOptions(WelmAPIResponseSerializer::AllowFragments);
    if (clipPageOf(*serializer, bytes).articles.value_or(ClipPageReply::ArticleList()).size() != items)
        std::printf("the page did not come back whole\n");
    // Each side's result is let go outside its timing: the measure is of building.
    std::optional<ClipPageReply> page;
    std::optional<QJsonDocument> parsed;
    bench::InTurns turns(
        [&] {
            page.reset();
            settleFreedMemory();
            return bench::InTurns::seconds([&] { page = clipPageOf(*serializer, bytes); });
        },
        [&] {
            parsed.reset();
            settleFreedMemory();
            return bench::InTurns::seconds([&] { parsed = QJsonDocument::fromJson(bytes); });
        });
    turns.run(kPageRounds);
    std::printf("%d-item page of %lld bytes, median of %d rounds in turns: records %.1f us, bare parse %.1f us\n", items,
                static_cast<long long>(bytes.size()), kPageRounds, 1e6 * turns.medianOursSeconds(),
                1e6 * turns.medianBaselineSeconds());
    return turns.medianRatio();
}

QList<std::shared_ptr<JurvanArticle>> articlesOf(const QJsonObject &page)
{
    QList<std::shared_ptr<JurvanArticle>> articles;
    for (const QJsonValue &item : page.value("articles").toArray()) {
        if (auto article = JurvanArticle::fromDictionary(item))
            articles.append(std::move(article));
    }
    return articles;
}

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
    bench::printRatio("feed_records_to_parse", feedRecordsToParse(200));
    return 0;
}
