/*
 * Builds street replies as JSON in memory, turns them into pages through StreetPageReply::ofReply
 * and feeds them to an EssenceFeedList as a first or a next page, then reads back the state the
 * list holds. No server or view takes part, so what is checked is how pages change that state: a
 * first page replaces rows, columns, headlines and cursor, while a next page appends rows. Each
 * test makes a list of its own and has to get a first page accepted before it looks at anything
 * else.
 */
#include "ViewControllers/CommercialStreet/EssenceFeedList.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Ids run on from firstId, so a row's id tells which page it came from: products(2, 3) gives 3 and
// 4. They go in as JSON numbers and are read back as text.
QJsonArray products(int n, int firstId)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(QJsonObject{{"id", firstId + i}, {"type", 0}, {"name", QStringLiteral("商品%1").arg(i)}});
    return items;
}

// Numbering starts at 0, so the last of n columns is named with n - 1 and has the id 500 + n - 1.
QJsonArray columns(int n)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(QJsonObject{{"clipId", 500 + i}, {"name", QStringLiteral("栏目%1").arg(i)}});
    return items;
}

// A complete, accepted reply. The cursor is a QJsonValue so that a caller can send text or a
// number, and the two headline ids are chosen so that one is the beginning of the other.
QJsonObject page(int productCount, int firstId, const QJsonValue &next, int columnCount = 0)
{
    return QJsonObject{{"code", 0},
                       {"products", products(productCount, firstId)},
                       {"next", next},
                       {"hl", QJsonArray{QJsonObject{{"itemId", 12}}, QJsonObject{{"itemId", 123}}}},
                       {"columns", columns(columnCount)}};
}

// What the street reader makes of a reply, after a transport error when failed.
std::optional<StreetPageReply> streetPage(const QJsonValue &reply, bool failed)
{
    // The body is passed on even when failed, so a well-formed page can arrive together with an
    // error and must still be refused.
    return StreetPageReply::ofReply(reply, failed ? std::optional(pf::Error(QStringLiteral("NSURLErrorDomain"), -1005))
                                                  : std::nullopt);
}

QStringList names(const QList<EssenceFeedList::ColumnPtr> &shown)
{
    QStringList all;
    for (const auto &column : shown)
        all.append(column->name);
    return all;
}

QStringList ids(const EssenceFeedList &list)
{
    QStringList all;
    for (const auto &product : list.products())
        all.append(product->productId);
    return all;
}

// The strip shows eight columns at most; with more, the eighth place opens the grid of all.
TEST(EssenceFeedList, TheStripShowsSevenColumnsAndAllOnlyBeyondEight)
{
    // Eight columns still fit and all show, the last being number 7. With nine, only the first
    // seven show and the placeholder takes the eighth place, so two real columns are reachable
    // through the grid alone.
    for (const auto &[count, shown, last] : std::initializer_list<std::tuple<int, int, QString>>{
             {0, 0, QString()}, {7, 7, QStringLiteral("栏目6")}, {8, 8, QStringLiteral("栏目7")},
             {9, 8, QStringLiteral("全部")}, {20, 8, QStringLiteral("全部")}}) {
        EssenceFeedList list;
        ASSERT_TRUE(list.firstPageAnswered(streetPage(page(1, 1, "-1", count), false)));
        EXPECT_EQ(list.allColumns().size(), count);
        EXPECT_EQ(list.displayingColumns().size(), shown) << count;
        // An empty strip has no last column, and calling last() on an empty list is not allowed.
        if (shown > 0) {
            EXPECT_EQ(list.displayingColumns().last()->name, last) << count;
            // Type 1 marks the placeholder, so a strip without one must end in a column of another
            // type.
            EXPECT_EQ(list.displayingColumns().last()->streetColumnType == 1, count > 8) << count;
        }
    }
}

// An error envelope is no feed: the rows of the last good page stay, as after a transport error.
TEST(EssenceFeedList, ARefusedOrMalformedReplyKeepsTheRows)
{
    EssenceFeedList list;
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(3, 1, "3", 9), false)));
    // One list goes through every case, so a reply that changed anything would also show in the
    // cases after it. The last case has a good body with ids 10 to 14 and is refused for its
    // transport error alone.
    for (const auto &[reply, failed] : std::initializer_list<std::pair<QJsonValue, bool>>{
             {QJsonObject{{"code", 1}, {"message", QStringLiteral("未知列表")}}, false},
             {QJsonObject{{"code", "2"}}, false},
             {QJsonArray{}, false},
             {QJsonValue(), false},
             {page(5, 10, "-1"), true}}) {
        EXPECT_FALSE(list.firstPageAnswered(streetPage(reply, failed)));
        // The same refusal has to hold for paging: the cursor stays at "3", so the next page can
        // be asked for again.
        EXPECT_FALSE(list.nextPageAnswered(streetPage(reply, failed)));
        EXPECT_EQ(ids(list), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(list.allColumns().size(), 9);
        EXPECT_EQ(list.next(), QStringLiteral("3"));
    }
    // This reply also leaves out headlines and columns. A first page replaces them rather than
    // merging, so the missing arrays empty both lists.
    EXPECT_TRUE(list.firstPageAnswered(streetPage(QJsonObject{{"products", products(1, 7)}}, false))) << "no code is accepted";
    EXPECT_EQ(ids(list), QStringList{"7"});
    EXPECT_TRUE(list.headlines().isEmpty());
    EXPECT_TRUE(list.allColumns().isEmpty());
}

TEST(EssenceFeedList, PagesAppendUntilMinusOneAndARefreshReopens)
{
    EssenceFeedList list;
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(2, 1, "2"), false)));
    EXPECT_FALSE(list.isNoMore());
    // The end mark comes as a number here and as text in other replies. This page carries no
    // headlines, yet the two from the first page stay.
    ASSERT_TRUE(list.nextPageAnswered(streetPage(QJsonObject{{"products", products(2, 3)}, {"next", -1}}, false)));
    EXPECT_EQ(ids(list), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(list.isNoMore());
    EXPECT_EQ(list.headlines().size(), 2) << "a next page keeps the headlines";

    // Only -1 ends the list. Without a cursor the list counts as open again, although the page
    // before had closed it.
    ASSERT_TRUE(list.firstPageAnswered(streetPage(QJsonObject{{"products", products(1, 9)}}, false)));
    EXPECT_FALSE(list.isNoMore());
    EXPECT_TRUE(list.next().isNull()) << "a missing cursor is nil";
}

// "12" must not open "123": the ids are compared as text, and a pattern's syntax means nothing.
TEST(EssenceFeedList, AHeadlineIsFoundByItsExactId)
{
    EssenceFeedList list;
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(0, 1, "-1"), false)));
    ASSERT_TRUE(list.headlineWithItemId(QStringLiteral("12")));
    EXPECT_EQ(list.headlineWithItemId(QStringLiteral("12"))->itemId, QStringLiteral("12"));
    EXPECT_EQ(list.headlineWithItemId(QStringLiteral("123"))->itemId, QStringLiteral("123"));
    // "1" begins both ids and "12." would match "123" as a pattern, while "(" is not even a valid
    // pattern. None equals an id, so each finds nothing.
    EXPECT_FALSE(list.headlineWithItemId(QStringLiteral("1")));
    EXPECT_FALSE(list.headlineWithItemId(QStringLiteral("12.")));
    EXPECT_FALSE(list.headlineWithItemId(QStringLiteral("(")));
}

// Each product counts its time from the reply at its first fill after a load, once.
TEST(EssenceFeedList, CountdownsResetOnceAfterEachLoad)
{
    EssenceFeedList list;
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(2, 1, "2"), false)));
    // Asking uses the answer up: the first call for a product returns true and later ones false
    // until another page is accepted.
    EXPECT_TRUE(list.takeCountReset(QStringLiteral("1")));
    EXPECT_FALSE(list.takeCountReset(QStringLiteral("1")));
    ASSERT_TRUE(list.nextPageAnswered(streetPage(QJsonObject{{"products", products(1, 3)}}, false)));
    EXPECT_TRUE(list.takeCountReset(QStringLiteral("1"))) << "every product shown counts again after a page";
    EXPECT_TRUE(list.takeCountReset(QStringLiteral("3")));
}

TEST(EssenceFeedList, ExpandedRowsAreForgottenAtTheNextRefresh)
{
    EssenceFeedList list;
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(3, 1, "3"), false)));
    // Expansion is kept by row index. A next page appends below, so row 1 is still the same
    // product; a refresh may put another product there, so the index must be dropped.
    list.expandRow(1);
    ASSERT_TRUE(list.nextPageAnswered(streetPage(page(1, 4, "-1"), false)));
    EXPECT_TRUE(list.isExpanded(1));
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(3, 1, "3"), false)));
    EXPECT_FALSE(list.isExpanded(1));
}

// Badges are keyed by the bare column id whatever key the counter knows the column by; the
// placeholder, which has no id, gets none.
TEST(EssenceFeedList, BadgesComeFromTheCounterUnderTheColumnsOwnIds)
{
    EssenceFeedList list;
    // Nine columns give a strip of seven real ones, 500 to 506, and the placeholder.
    ASSERT_TRUE(list.firstPageAnswered(streetPage(page(0, 1, "-1", 9), false)));
    const QHash<QString, qint64> counts{{"g-500", 3}, {"g-502", 1}};
    // The first function turns a column into the counter's key, the second asks whether the
    // counter knows that key and the third reads its count. Column 500 is looked up as "g-500" but
    // its 3 is stored under "500".
    const auto badges = EssenceFeedList::badgesOf(
        list.displayingColumns(), {{"999", 4}},
        [](const SteetColumn &column) { return QStringLiteral("g-") + column.clipId; },
        [&counts](const QString &key) { return counts.contains(key); },
        [&counts](const QString &key) { return counts.value(key); });
    EXPECT_EQ(badges.value("500"), 3);
    EXPECT_EQ(badges.value("502"), 1);
    // The fallback of -1 tells a stored 0 from a missing entry: a column the counter does not know
    // still gets a badge of 0.
    EXPECT_EQ(badges.value("501", -1), 0);
    EXPECT_EQ(badges.value("999"), 4) << "earlier entries stay";
    EXPECT_EQ(badges.size(), 8) << "seven columns and the earlier entry; none for the placeholder";
    EXPECT_EQ(names(list.displayingColumns()).last(), QStringLiteral("全部"));
}

} // namespace
