/*
 * Tests how ProductClipsReply::ofReply turns a server reply into typed fields. It gives a value
 * when there is no error and the reply is a dictionary whose code is absent or reads as zero.
 * Unusable fields inside such a reply stay unset without failing the whole.
 */
#include "Core/API/Catalog/ProductClipsReply.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(ProductClipsReply, OnlyADictionaryWithoutAFailureCodeIsRead)
{
    // Three elements, of which the first is a usable clip. In the Error row they stand beside code
    // 0, which shows that an error wins over readable content.
    const QJsonArray clips{QJsonObject{{"id", "121"}, {"name", "县城好物"}}, 7, QJsonObject{}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool read;
    } cases[] = {
        {"WithoutCode", QJsonObject{{"status", 0}}, std::nullopt, true},
        {"CodeZero", QJsonObject{{"code", 0}}, std::nullopt, true},
        // The server sends numbers; false reads as 0 here as it does for every call.
        {"CodeFalse", QJsonObject{{"code", false}}, std::nullopt, true},
        {"Refused", QJsonObject{{"code", 3}, {"message", "没有权限"}}, std::nullopt, false},
        {"CodeAsText", QJsonObject{{"code", "x"}}, std::nullopt, false},
        {"CodeNull", QJsonObject{{"code", QJsonValue()}}, std::nullopt, false},
        {"AnArray", QJsonArray{}, std::nullopt, false},
        {"AText", QJsonValue("ok"), std::nullopt, false},
        {"Error", QJsonObject{{"code", 0}, {"clips", clips}}, pf::Error("NSURLErrorDomain", -1005), false},
    };
    for (const auto &c : cases) {
        // Names the row in a failure message, as the rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProductClipsReply::ofReply(c.reply, c.error).has_value(), c.read);
    }
}

TEST(ProductClipsReply, ReadsTimesAndOnlyNonEmptyLists)
{
    const QJsonObject reply{{"code", 0},
                            {"status", 1},
                            {"applyTime", 1717200000999.0},
                            {"approveTime", "1717286400000"},
                            {"clips", QJsonArray{QJsonObject{{"id", "121"}, {"name", "县城好物"}}, 7, QJsonObject{}}},
                            {"approved", QJsonArray{}},
                            {"all", "none"}};
    const std::optional<ProductClipsReply> read = ProductClipsReply::ofReply(reply, std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 1);
    ASSERT_TRUE(read->applyTime);
    // 1717200000999 ms becomes 1717200000 s: the 999 ms are dropped, not rounded up.
    EXPECT_EQ(read->applyTime->toSecsSinceEpoch(), 1717200000);
    EXPECT_FALSE(read->approveTime) << "a time as text is no time";
    ASSERT_TRUE(read->applied);
    // The number 7 and the empty object are skipped, so three elements leave one clip.
    ASSERT_EQ(read->applied->size(), 1);
    EXPECT_EQ(read->applied->at(0)->clipName, QStringLiteral("县城好物"));
    EXPECT_FALSE(read->approved) << "an empty list is none";
    EXPECT_FALSE(read->all) << "a list of another type is none";
}

} // namespace
