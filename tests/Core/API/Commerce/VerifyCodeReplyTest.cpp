/*
 * Checks how the verify value is taken from the reply to a code request. Each body is parsed by
 * JsonReader and handed to verifyOf with an optional error. Only the number 0 as code is accepted;
 * the text "0", a missing code or an error gives nothing, even when a verify value is present.
 */
#include "Core/API/Commerce/VerifyCodeReply.h"

#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(VerifyCodeReply, OnlyAnAcceptedReplyGivesItsVerify)
{
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        // There are three outcomes: no value for a reply that is not accepted, a null text for an
        // accepted one without a usable verify, and otherwise the text. A number is turned into
        // text, so 483920 gives "483920".
        std::optional<QString> verify;
    } cases[] = {
        {"Accepted", R"({"code":0,"verify":"e10adc39"})", std::nullopt, QStringLiteral("e10adc39")},
        {"VerifyAsNumber", R"({"code":0,"verify":483920})", std::nullopt, QStringLiteral("483920")},
        {"WithoutVerify", R"({"code":0})", std::nullopt, QString()},
        {"VerifyOfAnotherType", R"({"code":0,"verify":["x"]})", std::nullopt, QString()},
        {"Refused", R"({"code":3,"message":"发送过于频繁","verify":"e10adc39"})", std::nullopt, std::nullopt},
        {"CodeAsText", R"({"code":"0","verify":"e10adc39"})", std::nullopt, std::nullopt},
        {"WithoutCode", R"({"verify":"e10adc39"})", std::nullopt, std::nullopt},
        {"NotADictionary", R"(["e10adc39"])", std::nullopt, std::nullopt},
        {"Error", R"({"code":0,"verify":"e10adc39"})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        ASSERT_TRUE(reply);
        const std::optional<QString> verify = VerifyCodeReply::verifyOf(*reply, c.error);
        // Asserted so that both optionals hold a value when they are dereferenced below.
        ASSERT_EQ(verify.has_value(), c.verify.has_value());
        if (verify) {
            EXPECT_EQ(*verify, *c.verify);
            // The comparison above cannot tell a null QString from an empty one.
            EXPECT_EQ(verify->isNull(), c.verify->isNull());
        }
    }
}

} // namespace
