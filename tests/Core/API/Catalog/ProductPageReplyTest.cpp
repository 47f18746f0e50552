/*
 * Feeds JSON bodies and transport errors to the product page readers and checks which replies
 * yield a page and what it holds. Each body is parsed by JsonReader, and the result goes to both
 * carriedOf and acceptedOf, so one table row states the verdict of the two. Counts and group
 * status are compared on the carried page, while a separate page read through acceptedOf checks
 * field values.
 */
#include "Core/API/Catalog/ProductPageReply.h"

#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductPageReply, ReadsTheProductsHeadlinesAndGroupState)
{
    // The verdicts part in the WithoutCode row: a dictionary with no code is carried but not
    // accepted. Code 5, or a zero sent as text, fails both, and an error outweighs a body with
    // code 0.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        bool carried;
        bool accepted;
        // ColumnPage sends types 0 and 7 and expects 1: the product of type 7 is left out.
        qsizetype products;
        qsizetype headlines;
        QString nextStatus; // null when none
    } cases[] = {
        {"ColumnPage", R"({"code":0,"next":"20","nextStatus":"2","items":[{"id":1,"type":0},{"id":2,"type":7}],"headline":[{"itemId":12},5]})",
         std::nullopt, true, true, 1, 1, "2"},
        {"StateAsNumber", R"({"code":0,"nextStatus":3,"items":[]})", std::nullopt, true, true, 0, 0, "3"},
        {"WrongTypes", R"({"code":0,"items":{"id":1},"headline":{"itemId":12},"nextStatus":[2]})", std::nullopt, true, true, 0, 0, QString()},
        {"WithoutCode", R"({"items":[{"id":1,"type":2}]})", std::nullopt, true, false, 1, 0, QString()},
        {"Refused", R"({"code":5,"message":"栏目已关闭"})", std::nullopt, false, false, 0, 0, QString()},
        {"CodeAsText", R"({"code":"0","items":[]})", std::nullopt, false, false, 0, 0, QString()},
        {"NotADictionary", R"([])", std::nullopt, false, false, 0, 0, QString()},
        {"Error", R"({"code":0,"items":[]})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), false, false, 0, 0, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        ASSERT_TRUE(reply);
        const auto carried = ProductPageReply::carriedOf(*reply, c.error);
        EXPECT_EQ(ProductPageReply::acceptedOf(*reply, c.error).has_value(), c.accepted);
        ASSERT_EQ(carried.has_value(), c.carried);
        if (!carried)
            continue;
        EXPECT_EQ(carried->records.size(), c.products);
        EXPECT_EQ(carried->headlines.size(), c.headlines);
        EXPECT_EQ(carried->nextStatus, c.nextStatus);
        // QString compares null and empty as equal, so this check is what tells a missing status
        // from an empty one.
        EXPECT_EQ(carried->nextStatus.isNull(), c.nextStatus.isNull());
    }
    const auto page = ProductPageReply::acceptedOf(
        pf::JsonReader::read(R"({"code":0,"next":-1,"items":[{"id":9,"type":1}],"headline":[{"itemId":12,"title":"春茶"}]})")
            .value_or(QJsonValue()),
        std::nullopt);
    // Sizes are asserted before first(), which must not be called on an empty list.
    ASSERT_TRUE(page && page->records.size() == 1 && page->headlines.size() == 1);
    EXPECT_EQ(page->records.first()->productId, QStringLiteral("9"));
    EXPECT_EQ(page->headlines.first()->title, QStringLiteral("春茶"));
    EXPECT_EQ(page->next, QStringLiteral("-1"));
}

} // namespace
