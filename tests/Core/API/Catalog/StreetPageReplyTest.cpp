/*
 * Checks how a street page is read into products, headlines, columns and a cursor. Each body is
 * parsed and handed to ofReply with an optional error; rows that give a page have their list sizes
 * and cursor compared. A last reply with one product and one column then checks that the field
 * values arrive in the records.
 */
#include "Core/API/Catalog/StreetPageReply.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(StreetPageReply, ReadsAPageThatCarriesARecord)
{
    // A missing code does not refuse the page, but a nonzero code does, and so does the text "2".
    // Lists of the wrong type, or products sent under "items", leave a page with empty lists.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        bool isPage;
        // FirstPage sends types 0, 7 and 2 and expects 2, because the product of type 7 is
        // dropped.
        qsizetype products;
        // Read from the key "hl"; FirstPage expects 1 since the bare 3 there is no dictionary.
        qsizetype headlines;
        qsizetype columns;
        QString next; // null when none
    } cases[] = {
        {"FirstPage", R"({"code":0,"next":"20","products":[{"id":1,"type":0},{"id":2,"type":7},{"id":3,"type":2}],
            "hl":[{"itemId":12},3],"columns":[{"clipId":500,"name":"美食"},{"clipId":501,"name":"丽人"}]})",
         std::nullopt, true, 2, 1, 2, "20"},
        {"WithoutCode", R"({"products":[{"id":7,"type":0}],"next":-1})", std::nullopt, true, 1, 0, 0, "-1"},
        {"ListsOfAnotherType", R"({"code":0,"products":{"id":1},"hl":"x","columns":7})", std::nullopt, true, 0, 0, 0, QString()},
        {"ItemsAreNotProducts", R"({"code":0,"items":[{"id":1,"type":0}]})", std::nullopt, true, 0, 0, 0, QString()},
        {"Refused", R"({"code":1,"message":"未知列表","products":[{"id":1,"type":0}]})", std::nullopt, false, 0, 0, 0, QString()},
        {"CodeAsText", R"({"code":"2"})", std::nullopt, false, 0, 0, 0, QString()},
        {"NotADictionary", R"([{"id":1,"type":0}])", std::nullopt, false, 0, 0, 0, QString()},
        {"Error", R"({"code":0,"products":[{"id":1,"type":0}]})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1005), false, 0, 0, 0, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        ASSERT_TRUE(reply);
        const std::optional<StreetPageReply> page = StreetPageReply::ofReply(*reply, c.error);
        ASSERT_EQ(page.has_value(), c.isPage);
        if (!page)
            continue;
        EXPECT_EQ(page->records.size(), c.products);
        EXPECT_EQ(page->headlines.size(), c.headlines);
        EXPECT_EQ(page->columns.size(), c.columns);
        // The cursor is text whichever way it was sent: the number -1 is expected as "-1".
        EXPECT_EQ(page->next, c.next);
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
    }
    const auto page = StreetPageReply::ofReply(
        pf::JsonReader::read(R"({"products":[{"id":9,"type":0}],"columns":[{"clipId":503,"name":"亲子"}]})").value_or(QJsonValue()),
        std::nullopt);
    // Guards the first() calls below, which need a filled list.
    ASSERT_TRUE(page && page->records.size() == 1 && page->columns.size() == 1);
    EXPECT_EQ(page->records.first()->productId, QStringLiteral("9"));
    EXPECT_EQ(page->columns.first()->name, QStringLiteral("亲子"));
}

} // namespace
