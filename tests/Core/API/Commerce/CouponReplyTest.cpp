/*
 * Checks how CouponReply turns a JSON reply and an optional transport error into an accepted flag,
 * a refused flag and a message. One test feeds the constructor from a table of reply shapes; the
 * other goes through judging(), which wraps a block so that it receives the finished CouponReply.
 */
#include "Core/API/Commerce/CouponReply.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(CouponReply, ReadsTheCodeAsTextAndKeepsTheMessageOutOfAFailedRequest)
{
    // With this error present, even code 0 and the message "ok" must give neither accepted nor
    // refused, and a null message.
    const pf::Error dropped("NSURLErrorDomain", -1005);
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        // Both flags are false when the code is missing or null, the reply is no object, or the
        // request failed.
        bool accepted;
        bool refused;
        QString message; // null when there is none
    } cases[] = {
        {"AcceptedWithANumber", QJsonObject{{"code", 0}, {"couponNo", "88"}}, std::nullopt, true, false, QString()},
        {"AcceptedWithText", QJsonObject{{"code", "0"}}, std::nullopt, true, false, QString()},
        {"RefusedWithTheServersMessage", QJsonObject{{"code", "3"}, {"message", "已领完"}}, std::nullopt, false, true, "已领完"},
        {"RefusedWithAnEmptyMessage", QJsonObject{{"code", 3}, {"message", ""}}, std::nullopt, false, true, ""},
        {"MessageAsANumber", QJsonObject{{"code", 3}, {"message", 7}}, std::nullopt, false, true, "7"},
        {"CodeMissing", QJsonObject{{"couponId", "51"}}, std::nullopt, false, false, QString()},
        {"CodeNull", QJsonObject{{"code", QJsonValue()}}, std::nullopt, false, false, QString()},
        {"CodeOfAnotherType", QJsonObject{{"code", QJsonArray{0}}}, std::nullopt, false, true, QString()},
        {"NotADictionary", QJsonArray{QJsonObject{{"code", 0}}}, std::nullopt, false, false, QString()},
        {"FailedRequest", QJsonObject{{"code", 0}, {"message", "ok"}}, dropped, false, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CouponReply answer(c.reply, c.error);
        EXPECT_EQ(answer.accepted(), c.accepted);
        EXPECT_EQ(answer.refused(), c.refused);
        EXPECT_EQ(answer.message(), c.message);
        // QString treats null and empty as equal, so this extra check is what tells
        // RefusedWithAnEmptyMessage from a reply without a message.
        EXPECT_EQ(answer.message().isNull(), c.message.isNull());
    }
}

TEST(CouponReply, TheCompletionHandsTheBlockTheReplyRead)
{
    std::optional<bool> accepted;
    CouponReply::judging([&accepted](const CouponReply &answer) { accepted = answer.accepted(); })(
        QJsonObject{{"code", "0"}}, std::nullopt);
    EXPECT_EQ(accepted, true);
    CouponReply::judging(nullptr)(QJsonObject{{"code", 0}}, std::nullopt); // a nil block drops the reply
}

} // namespace
