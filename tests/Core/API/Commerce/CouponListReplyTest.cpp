/*
 * Checks five readers of coupon list replies, which differ in how strict they are about the code
 * and the items. The first test runs couponsOf and allCouponsOf over the same rows, and the others
 * cover numberPageOf, claimerPageOf and validCouponsOf. Replies are built as Qt JSON values and
 * passed in with an optional error, which makes each reader give nothing whatever the body says.
 * Expected values are list sizes, coupon numbers, cursors and totals.
 */
#include "Core/API/Commerce/CouponListReply.h"

#include "Core/Model/JurvanCoupon.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Both readers want a numeric code 0 and differ in one row: when "items" is absent, couponsOf
// gives nothing while allCouponsOf gives an empty list. Items of another type give nothing from
// either.
TEST(CouponListReply, AListIsReadOnlyFromAnAcceptedReply)
{
    // The text in the middle is skipped, so three entries make two coupons.
    const QJsonArray items{QJsonObject{{"id", "9003"}, {"title", "券"}}, QJsonValue("not a coupon"),
                           QJsonObject{{"id", "9004"}, {"title", "券"}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        // An empty optional means no list was read, which is not the same as a list of size 0.
        std::optional<qsizetype> coupons;    // couponsOf
        std::optional<qsizetype> allCoupons; // allCouponsOf
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", items}}, std::nullopt, 2, 2},
        {"WithoutItems", QJsonObject{{"code", 0}}, std::nullopt, std::nullopt, 0},
        {"ItemsOfAnotherType", QJsonObject{{"code", 0}, {"items", "9003"}}, std::nullopt, std::nullopt, std::nullopt},
        {"Refused", QJsonObject{{"code", 1}, {"message", "x"}, {"items", items}}, std::nullopt, std::nullopt, std::nullopt},
        {"RefusedWithoutItems", QJsonObject{{"code", 2}, {"message", "x"}}, std::nullopt, std::nullopt, std::nullopt},
        {"CodeAsText", QJsonObject{{"code", "0"}, {"items", items}}, std::nullopt, std::nullopt, std::nullopt},
        {"Nothing", QJsonValue(), std::nullopt, std::nullopt, std::nullopt},
        {"Malformed", QJsonArray{items}, std::nullopt, std::nullopt, std::nullopt},
        {"Error", QJsonObject{{"code", 0}, {"items", items}}, pf::Error("NSURLErrorDomain", -1005), std::nullopt, std::nullopt},
        {"ErrorWithoutItems", QJsonObject{{"code", 0}}, pf::Error("NSURLErrorDomain", -1005), std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto coupons = CouponListReply::couponsOf(c.reply, c.error);
        const auto allCoupons = CouponListReply::allCouponsOf(c.reply, c.error);
        // The list is reduced to its size while absence is kept, so one comparison covers both
        // whether there is a list and how long it is.
        EXPECT_EQ(coupons ? std::optional(coupons->size()) : std::nullopt, c.coupons);
        EXPECT_EQ(allCoupons ? std::optional(allCoupons->size()) : std::nullopt, c.allCoupons);
    }
}

// Here the list decides: a reply without a code is a page if "items" is an array, even an empty
// one. A code that is present must still be the number 0, so the text "0" is refused, and code 0
// without a list is no page.
TEST(CouponListReply, ANumberPageIsOnlyAReplyThatCarriesAList)
{
    const QJsonArray items{QJsonObject{{"itemId", 6001}, {"id", 1}, {"num", "1"}, {"title", "券1"}}, QJsonObject{{"itemId", 6001}, {"id", 2}, {"num", "2"}, {"title", "券2"}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool isPage;
        QStringList numbers;
        // CursorOfAnotherType sends an object as "next" and expects null; the page itself stands.
        QString next; // null when the page named none
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", items}, {"next", "10"}}, std::nullopt, true, {"1", "2"}, "10"},
        {"WithoutCode", QJsonObject{{"items", items}, {"next", -1}}, std::nullopt, true, {"1", "2"}, "-1"},
        {"CursorOfAnotherType", QJsonObject{{"code", 0}, {"items", QJsonArray()}, {"next", QJsonObject()}}, std::nullopt, true, {}, QString()},
        {"ItemsNotAList", QJsonObject{{"code", 0}, {"items", "9"}, {"next", "20"}}, std::nullopt, false, {}, QString()},
        {"WithoutItems", QJsonObject{{"code", 0}}, std::nullopt, false, {}, QString()},
        {"Refused", QJsonObject{{"code", 3}, {"items", items}}, std::nullopt, false, {}, QString()},
        {"CodeAsText", QJsonObject{{"code", "0"}, {"items", items}}, std::nullopt, false, {}, QString()},
        {"Malformed", QJsonArray{1, 2}, std::nullopt, false, {}, QString()},
        {"Error", QJsonObject{{"code", 0}, {"items", items}}, pf::Error("NSURLErrorDomain", -1005), false, {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CouponListReply::NumberPage> page = CouponListReply::numberPageOf(c.reply, c.error);
        // Asserted, not just expected, because a reader that wrongly gave nothing would be
        // dereferenced below.
        ASSERT_EQ(page.has_value(), c.isPage);
        if (!page)
            continue;
        QStringList numbers;
        // Collects the numbers in page order, so a changed order fails as well as a missing
        // coupon.
        for (const auto &coupon : page->records)
            numbers.append(coupon->num);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(page->next, c.next);
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
    }
}

// Stricter than the number page: a reply without a code is refused even when it carries a list.
// The cursor and total are optional and do not affect whether there is a page.
TEST(CouponListReply, AClaimerPageIsAnAcceptedListWithItsCursorAndTotal)
{
    // The bare 7 is skipped, leaving coupons 1 and 2.
    const QJsonArray items{QJsonObject{{"id", 1}, {"num", "1"}}, QJsonValue(7), QJsonObject{{"id", 2}, {"num", "2"}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool isPage;
        QString next; // null when none
        // Read from text or number alike: "25" gives 25 and 2 gives 2. A missing total, or one
        // such as "many", gives 0, so 0 does not prove that the server sent a total.
        qint32 total;
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", items}, {"next", 20}, {"total", "25"}}, std::nullopt, true, "20", 25},
        {"TotalAsNumber", QJsonObject{{"code", 0}, {"items", items}, {"next", "-1"}, {"total", 2}}, std::nullopt, true, "-1", 2},
        {"WithoutCursorOrTotal", QJsonObject{{"code", 0}, {"items", items}}, std::nullopt, true, QString(), 0},
        {"TotalUnreadable", QJsonObject{{"code", 0}, {"items", items}, {"total", "many"}}, std::nullopt, true, QString(), 0},
        {"ItemsNotAList", QJsonObject{{"code", 0}, {"items", "x"}}, std::nullopt, false, QString(), 0},
        {"Refused", QJsonObject{{"code", 3}, {"message", "无权管理该店铺"}, {"items", items}}, std::nullopt, false, QString(), 0},
        {"WithoutCode", QJsonObject{{"items", items}}, std::nullopt, false, QString(), 0},
        {"Malformed", QJsonArray{items}, std::nullopt, false, QString(), 0},
        {"Error", QJsonObject{{"code", 0}, {"items", items}}, pf::Error("NSURLErrorDomain", -1005), false, QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = CouponListReply::claimerPageOf(c.reply, c.error);
        ASSERT_EQ(page.has_value(), c.isPage);
        if (!page)
            continue;
        // The size is fixed because each row that makes a page uses the same items.
        EXPECT_EQ(page->records.size(), 2);
        EXPECT_EQ(page->next, c.next);
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
        EXPECT_EQ(page->total, c.total);
    }
}

// The most lenient reader about items: if they are missing or not a list, the result is an empty
// list and not nothing. A refusal can come from "code" or "result", and a code sent as the text
// "0" counts as one. An empty dictionary gives nothing, although it refuses nothing.
TEST(CouponListReply, ValidCouponsAreAnyDictionaryThatRefusesNothing)
{
    // The second coupon has no title and is still counted, so an id is enough here.
    const QJsonArray items{QJsonObject{{"id", "9003"}, {"title", "券"}}, QJsonObject{{"id", "9004"}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        // ItemsOfAnotherType expects 0 under a "result" of 0, while RefusedByResult expects
        // nothing under a "result" of 2 with the full list.
        std::optional<qsizetype> coupons;
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", items}}, std::nullopt, 2},
        {"WithoutCode", QJsonObject{{"items", items}}, std::nullopt, 2},
        {"WithoutItems", QJsonObject{{"code", 0}}, std::nullopt, 0},
        {"ItemsOfAnotherType", QJsonObject{{"result", 0}, {"items", "9003"}}, std::nullopt, 0},
        {"RefusedByCode", QJsonObject{{"code", 1}, {"items", items}}, std::nullopt, std::nullopt},
        {"RefusedByResult", QJsonObject{{"result", 2}, {"items", items}}, std::nullopt, std::nullopt},
        {"CodeAsTextRefuses", QJsonObject{{"code", "0"}, {"items", items}}, std::nullopt, std::nullopt},
        {"Empty", QJsonObject(), std::nullopt, std::nullopt},
        {"Malformed", QJsonArray{items}, std::nullopt, std::nullopt},
        {"Error", QJsonObject{{"code", 0}, {"items", items}}, pf::Error("NSURLErrorDomain", -1005), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto coupons = CouponListReply::validCouponsOf(c.reply, c.error);
        // Keeps an empty list apart from no list, which is the difference between the WithoutItems
        // and Empty rows.
        EXPECT_EQ(coupons ? std::optional(coupons->size()) : std::nullopt, c.coupons);
    }
}

} // namespace
