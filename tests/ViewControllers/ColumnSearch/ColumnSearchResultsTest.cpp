#include "ViewControllers/Shared/ColumnSearch/ColumnSearchReply.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchResults.h"

#include "Core/Model/AdSearchResultItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using ItemList = ColumnSearchResults::ItemList;
using AdItemList = ColumnSearchResults::AdItemList;
using Paging = ColumnSearchResults::Paging;

// "a1 a2" are promoted items, "r1..r20" results; the label rides in clipId.
ItemList resultRange(int from, int to)
{
    ItemList items;
    for (int i = from; i <= to; ++i) {
        items.append(std::make_shared<JurvanSearchResultItem>());
        items.last()->clipId = QStringLiteral("r%1").arg(i);
    }
    return items;
}

AdItemList promotedRange(int from, int to)
{
    AdItemList items;
    for (int i = from; i <= to; ++i) {
        items.append(std::make_shared<AdSearchResultItem>());
        items.last()->clipId = QStringLiteral("a%1").arg(i);
    }
    return items;
}

QString labels(const std::optional<ItemList> &rows)
{
    if (!rows)
        return QStringLiteral("kept");
    QStringList all;
    for (const auto &row : *rows)
        all.append(row->clipId);
    return all.join(u' ');
}

// What a reply does to the rows: a first page replaces them with promoted rows first; a further
// page slots its promoted rows after those shown and its results after all; a failure or an odd
// reply keeps the rows of a further page and empties a first page.
TEST(ColumnSearchResults, AReplyMakesTheRowsPromotedFirst)
{
    const struct {
        const char *name;
        std::optional<ItemList> shown;
        bool fetchingMore;
        std::optional<AdItemList> ads;
        std::optional<ItemList> items;
        bool failed;
        QString rows;
    } cases[] = {
        {"a first page", std::nullopt, false, promotedRange(1, 1), resultRange(1, 2), false, "a1 r1 r2"},
        {"a first page replaces the rows", resultRange(1, 3), false, AdItemList(), resultRange(4, 4), false, "r4"},
        {"a further page", ItemList{promotedRange(1, 1).first(), resultRange(1, 1).first()}, true, promotedRange(2, 2),
         resultRange(2, 3), false, "a1 a2 r1 r2 r3"},
        {"a further page before any rows", std::nullopt, true, promotedRange(1, 1), resultRange(1, 1), false, "a1 r1"},
        {"a failed first page", resultRange(1, 2), false, std::nullopt, std::nullopt, true, ""},
        {"an odd first page", resultRange(1, 2), false, std::nullopt, std::nullopt, false, ""},
        {"a failed further page", resultRange(1, 2), true, std::nullopt, std::nullopt, true, "kept"},
        {"an odd further page", resultRange(1, 2), true, std::nullopt, std::nullopt, false, "kept"},
        {"a failed further page with items", resultRange(1, 2), true, AdItemList(), resultRange(3, 3), true, "kept"},
    };
    for (const auto &c : cases) {
        ColumnSearchResults list;
        list.setRows(c.shown);
        if (c.fetchingMore)
            list.startFetchingMore();
        EXPECT_EQ(labels(list.rowsAfterReply(c.ads, c.items, c.failed)), c.rows) << c.name;
    }
}

TEST(ColumnSearchResults, TheNextOffsetCountsWholePagesAndAnyPromotedRows)
{
    const struct {
        std::optional<ItemList> rows;
        int next;
    } cases[] = {{std::nullopt, 0}, {resultRange(1, 19), 0}, {resultRange(1, 20), 20}, {resultRange(1, 45), 40}};
    for (const auto &c : cases) {
        ColumnSearchResults list;
        list.setRows(c.rows);
        EXPECT_EQ(list.next(), c.next) << labels(c.rows).toStdString();
    }
    EXPECT_TRUE(ColumnSearchResults::isLastPage(std::nullopt));
    EXPECT_TRUE(ColumnSearchResults::isLastPage(resultRange(1, 19)));
    EXPECT_FALSE(ColumnSearchResults::isLastPage(resultRange(1, 20)));
}

// One paging state in place of two flags: the footer is busy while a page is on its way or after
// the last; a failure's toast names the page that failed.
TEST(ColumnSearchResults, PagingStates)
{
    const struct {
        const char *name;
        std::function<void(ColumnSearchResults &)> steps;
        Paging paging;
        QString failure;
    } cases[] = {
        {"new", [](ColumnSearchResults &) {}, Paging::MorePages, "搜索失败"},
        {"asking", [](ColumnSearchResults &r) { r.startFetchingMore(); }, Paging::FetchingMore, "获取更多失败"},
        {"answered", [](ColumnSearchResults &r) { r.startFetchingMore(); r.stopFetchingMore(); }, Paging::MorePages,
         "搜索失败"},
        {"the end", [](ColumnSearchResults &r) { r.setNoMore(true); }, Paging::NoMore, "搜索失败"},
        {"the end stays when fetching stops", [](ColumnSearchResults &r) { r.setNoMore(true); r.stopFetchingMore(); },
         Paging::NoMore, "搜索失败"},
        {"more again", [](ColumnSearchResults &r) { r.setNoMore(true); r.setNoMore(false); }, Paging::MorePages,
         "搜索失败"},
        {"more while asking", [](ColumnSearchResults &r) { r.startFetchingMore(); r.setNoMore(false); },
         Paging::FetchingMore, "获取更多失败"},
    };
    for (const auto &c : cases) {
        ColumnSearchResults list;
        c.steps(list);
        EXPECT_EQ(list.paging(), c.paging) << c.name;
        EXPECT_EQ(list.isBusy(), c.paging != Paging::MorePages) << c.name;
        EXPECT_EQ(list.failureText(true), c.failure) << c.name;
        EXPECT_TRUE(list.failureText(false).isNull()) << c.name;
    }
}

TEST(ColumnSearchReply, OnlyAnArticleObjectWithAdsOrItemsIsAPage)
{
    const struct {
        const char *json;
        int ads;  // -1: no page
        int items;
    } cases[] = {
        {R"({"article": {"ads": [{"article": {"id": 9}}], "items": [{"article": {"id": 1}}, {"article": {"id": 2}}]}})", 1, 2},
        {R"({"article": {"items": [{"article": {"id": 1}}, 7, "x", null]}})", 0, 1},
        {R"({"article": {"ads": "none", "items": {"id": 1}}})", 0, 0},
        {R"({"article": {"ads": []}})", 0, 0},
        {R"({"article": {}})", -1, 0},
        {R"({"article": [1, 2]})", -1, 0},
        {R"({"items": [{"article": {"id": 1}}]})", -1, 0},
        {R"([1])", -1, 0},
    };
    for (const auto &c : cases) {
        const QJsonDocument document = QJsonDocument::fromJson(c.json);
        const auto page =
            ColumnSearchReply::read(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
        ASSERT_EQ(page.has_value(), c.ads >= 0) << c.json;
        if (!page)
            continue;
        EXPECT_EQ(page->ads.size(), c.ads) << c.json;
        EXPECT_EQ(page->items.size(), c.items) << c.json;
    }
}

} // namespace
