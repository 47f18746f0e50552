/*
 * Checks the paging and editing rules of the shop lists without a screen or a server. Each test
 * builds a reply as JSON and has ReplyReading turn it into an optional page. That page goes to
 * firstPageAnswered, which replaces the shops, or to nextPageAnswered, which appends them. The
 * order of the ids, the cursor and the paging flags then show what the list made of it.
 */
#include "ViewControllers/Shop/ShopListRules.h"

#include "Core/API/FacadeBase/ReplyReading.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The id goes in as a number and comes back as text, so shop(1) is found as "1". In these tests
// status -1 is a deleted shop and 11 one in review.
QJsonObject shop(int id, int status = 1, const QString &times = QStringLiteral("7"))
{
    return {{"itemId", id}, {"title", QStringLiteral("店%1").arg(id)}, {"status", status}, {"times", times}};
}

// What the shop lists' reader makes of a reply, after a transport error when failed.
std::optional<ShopListRules::Page> shopListPage(const QJsonValue &reply, bool failed)
{
    // The reply is handed on even when the request failed, so a case can pair a good body with an
    // error and prove that the error wins.
    const std::optional<pf::Error> error =
        failed ? std::optional(pf::Error(QStringLiteral("NSURLErrorDomain"), -1005)) : std::nullopt;
    return ReplyReading::unrefusedPage<JurvanShop>(reply, error);
}

// Undefined leaves the key out of the reply, while a JSON null is written into it; the cursor test
// needs both.
QJsonObject page(const QJsonArray &items, const QJsonValue &next = QJsonValue::Undefined)
{
    QJsonObject reply{{"code", 0}, {"items", items}};
    if (!next.isUndefined())
        reply.insert("next", next);
    return reply;
}

QStringList ids(const ShopListRules &list)
{
    // Keeps the list's own order, so comparing the result checks places as well as members.
    QStringList all;
    for (const auto &entry : list.shops())
        all << entry->formId;
    return all;
}

} // namespace

// Only a cursor naming a further page keeps the list open: without one the next request would
// carry no offset and append the first page again.
TEST(ShopListRulesTest, OnlyACursorNamingAFurtherPageKeepsTheListOpen)
{
    const struct {
        const char *name;
        QJsonValue next;
        bool noMore;
    } cases[] = {
        {"text", QStringLiteral("20"), false},
        {"number", 20, false},
        {"text -1", QStringLiteral("-1"), true},
        {"number -1", -1, true},
        {"missing", QJsonValue::Undefined, true},
        {"null", QJsonValue::Null, true},
        {"empty text", QStringLiteral(""), true},
        {"a list", QJsonArray{20}, true},
    };
    // A new list for each case, since a cursor left by the case before would hide a wrong answer.
    // Nothing is being fetched here, so canFetchMore is just the opposite of isNoMore.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ShopListRules list;
        ASSERT_TRUE(list.firstPageAnswered(shopListPage(page({shop(1)}, c.next), false)));
        EXPECT_EQ(list.paging().isNoMore(), c.noMore);
        EXPECT_EQ(list.paging().canFetchMore(), !c.noMore);
    }
}

TEST(ShopListRulesTest, PagesReplaceThenAppendAndBadRepliesChangeNothing)
{
    ShopListRules list;
    ASSERT_TRUE(list.firstPageAnswered(shopListPage(page({shop(1), shop(2)}, 20), false)));
    // Stands for a footer request under way; the answer has to clear the flag, or the footer could
    // not ask again.
    list.paging().setFetchingMore(true);
    ASSERT_TRUE(list.nextPageAnswered(shopListPage(page({shop(3), "not a shop", QJsonObject()}, 40), false)));
    EXPECT_EQ(ids(list), (QStringList{"1", "2", "3"})) << "items that make no shop are skipped";
    EXPECT_FALSE(list.paging().isFetchingMore());
    EXPECT_EQ(list.paging().next(), QStringLiteral("40"));

    const struct {
        const char *name;
        QJsonValue reply;
        bool failed;
    } bad[] = {
        {"request failed", page({shop(9)}), true},
        {"a list", QJsonArray{shop(9)}, false},
        {"a text", QStringLiteral("ok"), false},
        {"error envelope", QJsonObject{{"code", 1}, {"message", "未登录进行操作"}}, false},
        {"error code as text", QJsonObject{{"code", "5"}, {"items", QJsonArray{shop(9)}}}, false},
    };
    // Every bad reply is tried as a next page and as a first page on the same list. Shops 1, 2, 3
    // and cursor 40 must survive all of them, so a stray shop 9 would show at once.
    for (const auto &c : bad) {
        SCOPED_TRACE(c.name);
        list.paging().setFetchingMore(true);
        EXPECT_FALSE(list.nextPageAnswered(shopListPage(c.reply, c.failed)));
        EXPECT_FALSE(list.paging().isFetchingMore()) << "the footer may ask again";
        EXPECT_FALSE(list.firstPageAnswered(shopListPage(c.reply, c.failed)));
        EXPECT_EQ(ids(list), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(list.paging().next(), QStringLiteral("40"));
        EXPECT_FALSE(list.paging().isNoMore());
    }

    // Code 0 without items is a valid answer, unlike the bad ones above: it replaces the three
    // shops with none, and the -1 ends the list.
    ASSERT_TRUE(list.firstPageAnswered(shopListPage(QJsonObject{{"code", 0}, {"next", -1}}, false)));
    EXPECT_TRUE(list.isEmpty()) << "a page without items is an empty page";
    EXPECT_TRUE(list.isExhaustedAndEmpty());
}

TEST(ShopListRulesTest, TheColumnListNeverShowsDeletedShops)
{
    ShopListRules column(ShopListRules::Listing::WithoutDeleted);
    ShopListRules all;
    // Of statuses -1, 1, 11 and -1 the column keeps shops 2 and 3: one in review stays, only the
    // deleted ones go. The default listing keeps all four.
    const QJsonObject reply = page({shop(1, -1), shop(2, 1), shop(3, 11), shop(4, -1)}, 20);
    ASSERT_TRUE(column.firstPageAnswered(shopListPage(reply, false)));
    ASSERT_TRUE(all.firstPageAnswered(shopListPage(reply, false)));
    EXPECT_EQ(ids(column), (QStringList{"2", "3"}));
    EXPECT_EQ(ids(all), (QStringList{"1", "2", "3", "4"}));
    // The filter has to work on appended pages too: 5 is dropped and 6 joins.
    ASSERT_TRUE(column.nextPageAnswered(shopListPage(page({shop(5, -1), shop(6)}, -1), false)));
    EXPECT_EQ(ids(column), (QStringList{"2", "3", "6"}));
}

TEST(ShopListRulesTest, ACallRaisesTheFirstMatchingShopOnANewRecord)
{
    ShopListRules list;
    // Id 1 stands at places 0 and 2, so the test can tell the first match from the rest. The
    // counts are text: "9999" must grow a digit, and the empty one counts as 0.
    ASSERT_TRUE(list.firstPageAnswered(shopListPage(page({shop(1, 1, "9999"), shop(2, 1, ""), shop(1, 1, "3")}), false)));
    // Holding the old record shows that the count is raised on a copy and not in place.
    const auto before = list.shopAt(0);

    EXPECT_EQ(list.raiseCallCount("1"), 0);
    EXPECT_EQ(list.shopAt(0)->times, QStringLiteral("10000"));
    EXPECT_NE(list.shopAt(0), before) << "a new record, so the card redraws";
    EXPECT_EQ(before->times, QStringLiteral("9999"));
    EXPECT_EQ(list.shopAt(2)->times, QStringLiteral("3")) << "only the first entry";

    EXPECT_EQ(list.raiseCallCount("2"), 1);
    EXPECT_EQ(list.shopAt(1)->times, QStringLiteral("1"));
    EXPECT_EQ(list.raiseCallCount("77"), std::nullopt);
    EXPECT_EQ(list.raiseCallCount(""), std::nullopt);
}

TEST(ShopListRulesTest, CreatedEditedAndDeletedShopsKeepTheirPlaces)
{
    ShopListRules list;
    ASSERT_TRUE(list.firstPageAnswered(shopListPage(page({shop(1), shop(2), shop(3)}, -1), false)));

    auto created = JurvanShop::fromDictionary(shop(4, 11));
    // The default listing takes a shop in review, status 11, at the top; the others move down by
    // one.
    list.insertAtTop(created);
    EXPECT_EQ(ids(list), (QStringList{"4", "1", "2", "3"}));

    auto edited = JurvanShop::fromDictionary(shop(2));
    edited->title = QStringLiteral("改名");
    EXPECT_TRUE(list.replace(edited));
    EXPECT_EQ(list.shopAt(2), edited) << "same place, by id";
    EXPECT_FALSE(list.replace(JurvanShop::fromDictionary(shop(8))));

    // Keeps the record alive after its removal, so that restore can put the same one back at the
    // index remove returned.
    const auto removed = list.shopAt(1);
    EXPECT_EQ(list.remove(*removed), 1);
    EXPECT_EQ(ids(list), (QStringList{"4", "2", "3"}));
    list.restore(removed, 1);
    EXPECT_EQ(ids(list), (QStringList{"4", "1", "2", "3"}));
    list.remove(*list.shopAt(3));
    // Three shops are left, so index 40 is past the end and shop 9 lands at place 3.
    list.restore(JurvanShop::fromDictionary(shop(9)), 40);
    EXPECT_EQ(ids(list), (QStringList{"4", "1", "2", "9"})) << "at the end when the list got shorter";

    for (const auto &entry : list.shops())
        EXPECT_TRUE(list.remove(*entry).has_value());
    // Local edits leave the cursor alone: the -1 of the first page still marks the end once no
    // shop is left.
    EXPECT_TRUE(list.isExhaustedAndEmpty());
}

// A failed refresh of a list that had reached its end must not let the footer ask for the page
// after "-1".
TEST(ShopListRulesTest, AFailedFirstPageKeepsTheEndOfTheList)
{
    ShopListRules list;
    ASSERT_TRUE(list.firstPageAnswered(shopListPage(page({shop(1)}, -1), false)));
    EXPECT_FALSE(list.firstPageAnswered(shopListPage(QJsonObject{{"code", 1}}, false)));
    EXPECT_FALSE(list.firstPageAnswered(shopListPage(QJsonValue(), true)));
    EXPECT_TRUE(list.paging().isNoMore());
    ASSERT_TRUE(list.firstPageAnswered(shopListPage(page({shop(1)}, 20), false)));
    EXPECT_FALSE(list.paging().isNoMore()) << "a new first page opens the list again";
}
