/*
 * Checks how invitation counts and amounts are read from a reply. The code plays no part in the
 * verdict: a dictionary that came without an error gives a result, and fields that are missing or
 * of the wrong type read as zero.
 */
#include "Core/API/Catalog/ProductShareStat.h"

#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductShareStat, AnyDictionaryWithoutAnErrorGivesTheCounts)
{
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        bool read;
        qint32 inviteCount;
        // Expected amount in cents, so no row depends on comparing fractions: "4.50" as text is
        // 450 and the number 1.2 is 120.
        qint64 inviteCents;
    } cases[] = {
        {"Texts", R"({"inviteCount":"3","inviteAmount":"4.50"})", std::nullopt, true, 3, 450},
        {"Numbers", R"({"code":0,"inviteCount":2,"inviteAmount":1.2})", std::nullopt, true, 2, 120},
        {"Missing", R"({})", std::nullopt, true, 0, 0},
        {"WrongTypes", R"({"inviteCount":[3],"inviteAmount":{"yuan":4}})", std::nullopt, true, 0, 0},
        {"RefusalReadsAsNothingEarned", R"({"code":2,"message":"商品不存在"})", std::nullopt, true, 0, 0},
        {"NotADictionary", R"([3])", std::nullopt, false, 0, 0},
        {"Error", R"({"inviteCount":"3"})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        ASSERT_TRUE(reply);
        const std::optional<ProductShareStat> stat = ProductShareStat::ofReply(*reply, c.error);
        // Stops the test on a mismatch, since the checks below dereference the result.
        ASSERT_EQ(stat.has_value(), c.read);
        if (!stat)
            continue;
        EXPECT_EQ(stat->inviteCount, c.inviteCount);
        EXPECT_EQ(stat->inviteDiscount, Money::fromCents(c.inviteCents));
    }
}

} // namespace
