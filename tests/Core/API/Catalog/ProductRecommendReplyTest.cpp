/*
 * Checks how the answer to a recommendation is sorted into succeeded, repeated or failed. Each
 * body is parsed, handed to ofReply with an optional error, and the outcome, last time and message
 * are compared with the row.
 */
#include "Core/API/Catalog/ProductRecommendReply.h"

#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductRecommendReply, TakenRepeatedWithTheLastTimeOrFailedWithTheServersWords)
{
    using Outcome = ProductRecommendReply::Outcome;
    const std::optional<qint64> none;
    // Code -9 means repeated as a number or as text, yet a zero must be a number: "0" as text
    // fails. An error turns even -9 into a failure but leaves the body's message readable.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        Outcome outcome;
        std::optional<qint64> lastSeconds;
        QString message;
    } cases[] = {
        {"Taken", R"({"code":0})", std::nullopt, Outcome::Succeeded, none, QString()},
        {"RepeatedWithMilliseconds", R"({"code":-9,"time":1765526400999})", std::nullopt, Outcome::Repeated, 1765526400, QString()},
        {"RepeatedAsTexts", R"({"code":"-9","time":"1765526400000"})", std::nullopt, Outcome::Repeated, 1765526400, QString()},
        {"RepeatedWithoutATime", R"({"code":-9})", std::nullopt, Outcome::Repeated, none, QString()},
        {"RepeatedWithATimeOfAnotherType", R"({"code":-9,"time":[1765526400000]})", std::nullopt, Outcome::Repeated, none, QString()},
        {"RefusedWithAMessage", R"({"code":3,"message":"商品已下架"})", std::nullopt, Outcome::Failed, none, "商品已下架"},
        {"MessageAsANumber", R"({"code":3,"message":404})", std::nullopt, Outcome::Failed, none, "404"},
        {"CodeZeroAsText", R"({"code":"0"})", std::nullopt, Outcome::Failed, none, QString()},
        {"NotADictionary", R"([0])", std::nullopt, Outcome::Failed, none, QString()},
        {"Malformed", R"({"code":0,)", std::nullopt, Outcome::Failed, none, QString()},
        {"ErrorKeepsTheBodysWords", R"({"code":-9,"message":"服务器忙"})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), Outcome::Failed, none, "服务器忙"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The parse is not asserted here, so where read gives nothing, ofReply receives a null
        // JSON value and must answer Failed.
        const ProductRecommendReply read =
            ProductRecommendReply::ofReply(pf::JsonReader::read(c.body).value_or(QJsonValue()), c.error);
        EXPECT_EQ(read.outcome, c.outcome);
        // The server's time is in milliseconds and is compared in whole seconds: 1765526400999
        // gives 1765526400. A repeat without a readable time stays Repeated with no last time.
        EXPECT_EQ(read.lastTime ? std::optional(read.lastTime->toSecsSinceEpoch()) : none, c.lastSeconds);
        EXPECT_EQ(read.message, c.message);
    }
}

} // namespace
