/*
 * Checks which replies count as a page of coupons for a clip and what such a page keeps. The first
 * test goes through the shape and the refusal fields of a reply, and the second reads one mixed
 * page for its coupons, shops, headlines and cursor.
 */
#include "Core/API/Commerce/ClipCouponsReply.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanShop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(ClipCouponsReply, OnlyDictionariesThatHoldSomethingAndRefuseNothingArePages)
{
    // Either "code" or "result" can refuse with a nonzero value, and neither has to be present. An
    // empty dictionary is no page, though one with an empty list is.
    const struct
    {
        const char *json;
        bool isPage;
    } cases[] = {
        {R"({"code": 0, "items": []})", true},
        {R"({"items": []})", true},
        {R"({"code": 1, "message": "栏目不存在"})", false},
        {R"({"result": 2, "items": []})", false},
        {R"({})", false},
        {R"([{"id": 1}])", false},
        {R"("text")", false},
    };
    for (const auto &c : cases) {
        // QJsonDocument takes an object or array at the top level, so each value is wrapped under
        // "r"; otherwise the bare text row could not be parsed.
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray("{\"r\": ") + c.json + "}");
        EXPECT_EQ(ClipCouponsReply::pageOf(document.object().value("r"), std::nullopt).has_value(), c.isPage) << c.json;
    }
    EXPECT_FALSE(ClipCouponsReply::pageOf(QJsonObject{{"items", QJsonArray()}}, pf::Error("NSURLErrorDomain", -1005)));
}

TEST(ClipCouponsReply, APageKeepsTheRecordsItsListsMakeAndItsCursor)
{
    // Each list holds entries to be skipped: a text among the coupons, a number among the shops,
    // and a text in place of the headlines.
    const auto page = ClipCouponsReply::pageOf(
        QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 1}}, "券", QJsonObject{{"id", 2}}}},
                    {"shops", QJsonArray{QJsonObject{{"itemId", 61}}, QJsonObject{{"title", "无号"}}, 7}},
                    {"headlines", "[]"},
                    {"next", 20}},
        std::nullopt);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->coupons.size(), 2);
    EXPECT_EQ(page->coupons.at(1)->couponId, QStringLiteral("2"));
    ASSERT_EQ(page->shops.size(), 1) << "a shop without an id is left out";
    EXPECT_EQ(page->shops.first()->formId, QStringLiteral("61"));
    EXPECT_TRUE(page->headlines.isEmpty());
    EXPECT_EQ(page->next, QStringLiteral("20"));
}

} // namespace
