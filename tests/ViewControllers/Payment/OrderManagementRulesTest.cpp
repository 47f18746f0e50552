/*
 * Feeds server replies, good and broken, to the rules behind the order lists and checks the rows,
 * paging cursor, tab counts, running actions and totals that result. No screen is needed: page
 * builds a reply, orderPageRead turns it into what the screen would be handed, and the answer plus
 * idsOf tell what the rules made of it. Most cases depend on earlier calls to the same Rules
 * object, since the difference between a refresh, a next page and a new tab lies in what is kept
 * from before.
 */
#include "ViewControllers/Payment/OrderManagementRules.h"

#include "Core/Model/JurvanOrder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Rules = OrderManagementRules;

QJsonObject orderJson(const QString &id, int status = 0)
{
    return {{"orderId", id}, {"status", status}, {"title", "订单" + id}};
}

// An undefined next or badge leaves the key out, while a JSON null is written as null. The cursor
// cases rely on this to tell a missing key from a null one.
QJsonObject page(const QStringList &ids, const QJsonValue &next, const QJsonValue &badge = QJsonValue::Undefined)
{
    QJsonArray items;
    for (const QString &id : ids)
        items.append(orderJson(id));
    QJsonObject reply{{"code", 0}, {"items", items}};
    if (!next.isUndefined())
        reply.insert("next", next);
    if (!badge.isUndefined())
        reply.insert("badge", badge);
    return reply;
}

// The page the screen is handed for a reply, as the request failed or not.
OrderPageReply orderPageRead(const QJsonValue &reply, bool failed)
{
    // The reply is passed on even when the request failed; the error is what marks it as failed,
    // and without one the reply is judged by its content.
    return OrderPageReply::fromReply(reply, failed ? std::optional(pf::Error("NSURLErrorDomain", -1005)) : std::nullopt);
}

QStringList idsOf(const Rules &rules)
{
    QStringList ids;
    for (const auto &order : rules.orders())
        ids.append(order->orderId);
    return ids;
}

// A number and its text form are read alike, so 20 and "20" would both give "20". Values of other
// kinds, and empty text, become "-1", the same as the explicit end, so a malformed cursor stops
// paging instead of asking for a page that cannot be named.
TEST(OrderManagementRulesTest, OnlyACursorNamingAFurtherPageKeepsTheListOpen)
{
    struct Case {
        const char *name;
        QJsonValue next;
        QString cursor;
    };
    const QList<Case> cases = {
        {"number", 20, "20"},
        {"text", "40", "40"},
        {"end as number", -1, "-1"},
        {"end as text", "-1", "-1"},
        {"missing", QJsonValue::Undefined, "-1"},
        {"null", QJsonValue::Null, "-1"},
        {"empty text", "", "-1"},
        {"object", QJsonObject{{"n", 1}}, "-1"},
        {"boolean", true, "-1"},
    };
    for (const Case &c : cases) {
        // Fresh rules for each case, so a cursor from the case before cannot hide a wrong answer.
        Rules rules;
        EXPECT_EQ(rules.firstPageAnswered(orderPageRead(page({"1"}, c.next), false)).next, c.cursor) << c.name;
        EXPECT_EQ(rules.nextPageAnswered(orderPageRead(page({"2"}, c.next), false)).next, c.cursor) << c.name;
    }
}

TEST(OrderManagementRulesTest, ATabShowsItsCountOnlyWhenItIsAboveZero)
{
    Rules rules;
    // Counts arrive as text or as numbers. Of these, 201 and 202 are whole and above zero; the
    // others are zero, negative, not a number or a fraction and give no badge.
    const QJsonObject badge{{"201", "5"}, {"202", 5}, {"203", "0"}, {"204", "-3"}, {"205", "abc"}, {"206", 2.5}};
    ASSERT_TRUE(rules.firstPageAnswered(orderPageRead(page({}, -1, badge), false)).badgeChanged);
    EXPECT_EQ(rules.badgeForStatus("201"), "5");
    EXPECT_EQ(rules.badgeForStatus("202"), "5");
    // 207 is absent from the reply and the empty status names no count; both give null just as a
    // rejected count does.
    for (const char *none : {"203", "204", "205", "206", "207", ""})
        EXPECT_TRUE(rules.badgeForStatus(none).isNull()) << none;

    // badgeChanged compares with the counts held before, so the same reply sent twice reports a
    // change once.
    EXPECT_FALSE(rules.firstPageAnswered(orderPageRead(page({}, -1, badge), false)).badgeChanged) << "the same counts";
    EXPECT_FALSE(rules.firstPageAnswered(orderPageRead(QJsonObject{{"code", 1}}, false)).badgeChanged) << "a failure keeps them";
    EXPECT_EQ(rules.badgeForStatus("201"), "5");
    // Unlike the refusal before it, this reply succeeded, so its lack of counts is taken as news.
    EXPECT_TRUE(rules.firstPageAnswered(orderPageRead(page({}, -1), false)).badgeChanged) << "no counts clear them";
    EXPECT_TRUE(rules.badgeForStatus("201").isNull());
}

TEST(OrderManagementRulesTest, AFailedPageKeepsTheRowsSaysWhyAndANewTabsFailureClearsThem)
{
    Rules rules;
    // Two pages are joined first, so the failures below have rows from both to keep.
    rules.firstPageAnswered(orderPageRead(page({"1", "2"}, 20), false));
    rules.nextPageAnswered(orderPageRead(page({"3"}, -1), false));
    ASSERT_EQ(idsOf(rules), (QStringList{"1", "2", "3"}));

    struct Case {
        const char *name;
        QJsonValue reply;
        bool error;
        QString toast;
    };
    // Wherever a failing reply can carry items it carries order 9; if the rules read items before
    // checking for success, 9 would appear among the ids.
    const QList<Case> failures = {
        {"transport error", QJsonValue(), true, Rules::FailedText},
        {"not a dictionary", QJsonArray{orderJson("9")}, false, Rules::FailedText},
        {"refused with a message", QJsonObject{{"code", 1}, {"message", "未登录进行操作"}, {"items", QJsonArray{orderJson("9")}}}, false, "未登录进行操作"},
        {"no code", QJsonObject{{"items", QJsonArray{orderJson("9")}}}, false, Rules::FailedText},
    };
    for (const Case &c : failures) {
        // The same failure is tried as a refresh and as a further page. The rules are not reset
        // between cases, so the three rows must outlast all eight answers.
        for (const bool first : {true, false}) {
            const Rules::Answer answer = first ? rules.firstPageAnswered(orderPageRead(c.reply, c.error)) : rules.nextPageAnswered(orderPageRead(c.reply, c.error));
            EXPECT_FALSE(answer.used) << c.name;
            EXPECT_EQ(answer.failureText, c.toast) << c.name;
            EXPECT_EQ(idsOf(rules), (QStringList{"1", "2", "3"})) << c.name;
        }
    }

    // After a tab change the held rows belong to another status, so here even a failed first page
    // must not leave them standing.
    rules.tabChanged();
    rules.firstPageAnswered(orderPageRead(QJsonObject{{"code", 1}}, false));
    EXPECT_TRUE(rules.orders().isEmpty()) << "no old tab's orders under the new tab";
    // The success ends the effect of the tab change: the failure that follows counts as a failed
    // refresh and leaves order 4 in place.
    rules.firstPageAnswered(orderPageRead(page({"4"}, -1), false));
    rules.firstPageAnswered(orderPageRead(QJsonObject{{"code", 1}}, false));
    EXPECT_EQ(idsOf(rules), QStringList{"4"}) << "a refresh of the same tab keeps its rows";
}

TEST(OrderManagementRulesTest, PagesAppendTheirOrdersAndSkipEntriesThatAreNoOrder)
{
    Rules rules;
    rules.firstPageAnswered(orderPageRead(page({"1"}, 20), false));
    QJsonObject second = page({"2"}, -1);
    // Replaces the items that page put in. The text and the empty object are dropped one by one,
    // so the valid order 3 behind them is still added.
    second.insert("items", QJsonArray{orderJson("2"), "x", QJsonObject(), orderJson("3")});
    rules.nextPageAnswered(orderPageRead(second, false));
    EXPECT_EQ(idsOf(rules), (QStringList{"1", "2", "3"}));
    rules.firstPageAnswered(orderPageRead(QJsonObject{{"code", 0}}, false));
    EXPECT_TRUE(rules.orders().isEmpty()) << "a first page without items empties the list";
}

// The lock is kept per order id. After a success the row on screen is out of date, so the order
// stays locked until a first page brings its new state; after a failure nothing changed and it
// opens at once.
TEST(OrderManagementRulesTest, AnOrdersActionsAreOffWhileOneRunsAndAfterItSucceededUntilFreshRows)
{
    Rules rules;
    rules.actionStarted("1");
    rules.actionStarted("2");
    EXPECT_TRUE(rules.isActing("1"));
    rules.actionEnded("1", false);
    EXPECT_FALSE(rules.isActing("1")) << "a failure lets the seller or buyer try again";
    rules.actionEnded("2", true);
    EXPECT_TRUE(rules.isActing("2"));
    rules.nextPageAnswered(orderPageRead(page({"5"}, -1), false));
    EXPECT_TRUE(rules.isActing("2")) << "a next page says nothing of the order";
    // The reply lists order 2 again and still unlocks it: what counts is that the row is fresh,
    // not that the order has gone.
    rules.firstPageAnswered(orderPageRead(page({"2"}, -1), false));
    EXPECT_FALSE(rules.isActing("2"));
}

TEST(OrderManagementRulesTest, TotalsAreExactCentsOfTheBuyersPaymentAndTheSellersGoods)
{
    // The turnover of 30.10 differs on purpose from the sum of the goods, so a seller's total
    // taken from the wrong field would show. Product 3 has quantity 0 and must add nothing.
    const auto order = JurvanOrder::fromDictionary(QJsonObject{
        {"orderId", "1"},
        {"turnover", "30.10"},
        {"discount", "0.20"},
        {"products", QJsonArray{QJsonObject{{"id", 1}, {"price", "9.90"}, {"num", 2}},
                                QJsonObject{{"id", 2}, {"price", "5.00"}, {"num", 1}},
                                QJsonObject{{"id", 3}, {"price", "0.10"}, {"num", 0}},
                                QJsonObject{{"id", 4}, {"price", "0.10"}, {"num", 3}}}}});
    ASSERT_TRUE(order);
    // In cents: 2 × 990 + 500 + 0 × 10 + 3 × 10 = 2510.
    EXPECT_EQ(Rules::sellerTotal(*order), Money::fromCents(2510)) << "2 x 9.90 + 5.00 + 3 x 0.10, whatever the turnover";
    EXPECT_EQ(Rules::quantitySum(*order), 6);
    // The buyer's side starts from the turnover: 3010 - 20 = 2990 cents.
    EXPECT_EQ(Rules::buyerTotal(*order), Money::fromCents(2990));
    // Subtracting -500 would raise the price to 3510 cents; the total must stay at the turnover.
    order->discount = Money::fromCents(-500);
    EXPECT_EQ(Rules::buyerTotal(*order), Money::fromCents(3010)) << "only a positive discount is taken off";
}

} // namespace
