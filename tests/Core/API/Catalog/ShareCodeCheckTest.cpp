/*
 * Checks how the answer to a share code is read as accepted, refused or failed, with its discount
 * and message. Each body is parsed and passed to ofReply with an optional error, and the fields of
 * the returned value are compared directly, as there is a result for failures too.
 */
#include "Core/API/Catalog/ShareCodeCheck.h"

#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

using CheckOutcome = ShareCodeCheck::Outcome;

TEST(ShareCodeCheck, ReadsTheDiscountOrTheRefusal)
{
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        // Refused needs a dictionary: one without a code is refused, while an array or an error is
        // Failed.
        CheckOutcome outcome;
        // In cents. The discount counts on acceptance alone: a refusal that carries "5.00" still
        // expects 0.
        qint64 discountCents;
        QString message; // null when none
    } cases[] = {
        {"Accepted", R"({"code":0,"discount":"5.00"})", std::nullopt, CheckOutcome::Accepted, 500, QString()},
        {"DiscountAsNumber", R"({"code":0,"discount":2.5})", std::nullopt, CheckOutcome::Accepted, 250, QString()},
        {"WithoutDiscount", R"({"code":0})", std::nullopt, CheckOutcome::Accepted, 0, QString()},
        {"Refused", R"({"code":1,"message":"邀请码无效"})", std::nullopt, CheckOutcome::Refused, 0, "邀请码无效"},
        {"RefusedWithoutMessage", R"({"code":1,"discount":"5.00"})", std::nullopt, CheckOutcome::Refused, 0, QString()},
        {"MessageAsNumber", R"({"code":1,"message":404})", std::nullopt, CheckOutcome::Refused, 0, "404"},
        {"WithoutCode", R"({"discount":"5.00"})", std::nullopt, CheckOutcome::Refused, 0, QString()},
        {"NotADictionary", R"([0])", std::nullopt, CheckOutcome::Failed, 0, QString()},
        {"Error", R"({"code":0,"discount":"5.00"})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), CheckOutcome::Failed, 0, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        ASSERT_TRUE(reply);
        const ShareCodeCheck check = ShareCodeCheck::ofReply(*reply, c.error);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.discount, Money::fromCents(c.discountCents));
        EXPECT_EQ(check.message, c.message);
        // Separates a message that was not sent from an empty one, which QString's comparison
        // treats as equal.
        EXPECT_EQ(check.message.isNull(), c.message.isNull());
    }
}

} // namespace
