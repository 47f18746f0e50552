/*
 * Checks which shop ids are taken as liked from a status reply, case by case from raw JSON text.
 * Only numbers other than zero and true count, so the text "1" does not.
 */
#include "Core/API/Commerce/LikedShops.h"

#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(LikedShops, NonZeroNumbersAreFavourites)
{
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        // An empty set means a readable reply with no liked shop, as for a refusal. No value means
        // there was an error or no dictionary to read.
        std::optional<QSet<QString>> liked;
    } cases[] = {
        {"Numbers", R"({"code":0,"6001":1,"6002":0,"6003":2})", std::nullopt, QSet<QString>{"6001", "6003"}},
        {"Booleans", R"({"6001":true,"6002":false})", std::nullopt, QSet<QString>{"6001"}},
        {"OtherTypes", R"({"6001":"1","6002":[1],"6003":null})", std::nullopt, QSet<QString>()},
        {"Missing", R"({"code":0})", std::nullopt, QSet<QString>()},
        {"RefusalLikesNoShop", R"({"code":1,"message":"未登录"})", std::nullopt, QSet<QString>()},
        {"NotADictionary", R"([1])", std::nullopt, std::nullopt},
        {"Malformed", R"({"6001":1,)", std::nullopt, std::nullopt},
        {"Error", R"({"6001":1})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A body that cannot be parsed is passed on as a JSON null.
        EXPECT_EQ(LikedShops::ofReply(pf::JsonReader::read(c.body).value_or(QJsonValue()), c.error), c.liked);
    }
}

} // namespace
