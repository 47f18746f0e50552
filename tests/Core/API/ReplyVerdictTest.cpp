#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct VerdictCase
{
    const char *name;
    QJsonValue reply;
    std::optional<pf::Error> error;
    bool accepted;
    QString failureText; // with the fallback "失败"
    QJsonValue envelope;
};

const QJsonObject order{{"code", 0}, {"orderId", "5101"}, {"tel", "13800002001"}};
const QJsonObject refusal{{"code", 1}, {"message", "订单状态已变化"}, {"tel", "13800002001"}};

// clang-format off
const VerdictCase verdictCases[] = {
    {"AcceptedWithARecord", order, std::nullopt, true, "失败", QJsonObject{{"code", 0}}},
    {"RefusedWithTheServersMessage", refusal, std::nullopt, false, "订单状态已变化", QJsonObject{{"code", 1}, {"message", "订单状态已变化"}}},
    {"RefusedWithAnEmptyMessage", QJsonObject{{"code", 2}, {"message", ""}}, std::nullopt, false, "失败", QJsonObject{{"code", 2}, {"message", ""}}},
    {"MessageOfAnotherType", QJsonObject{{"code", 2}, {"message", 3}}, std::nullopt, false, "失败", QJsonObject{{"code", 2}, {"message", 3}}},
    {"CodeAsText", QJsonObject{{"code", "0"}}, std::nullopt, false, "失败", QJsonObject{{"code", "0"}}},
    {"WithoutCode", QJsonObject{{"orderId", "5101"}}, std::nullopt, false, "失败", QJsonObject()},
    {"NotADictionary", QJsonArray{0}, std::nullopt, false, "失败", QJsonArray{0}},
    {"Nothing", QJsonValue(), std::nullopt, false, "失败", QJsonValue()},
    {"AnErrorOutweighsAnAcceptingReply", order, pf::Error("NSURLErrorDomain", -1005), false, "失败", QJsonObject{{"code", 0}}},
};
// clang-format on

class ReplyVerdictTest : public ::testing::TestWithParam<VerdictCase>
{
};

TEST_P(ReplyVerdictTest, JudgesTheReplyAndKeepsTheRecordOutOfTheEnvelope)
{
    const VerdictCase &c = GetParam();
    const ReplyVerdict verdict(c.reply, c.error);

    EXPECT_EQ(verdict.accepted(), c.accepted);
    EXPECT_EQ(verdict.failureText(QStringLiteral("失败")), c.failureText);
    EXPECT_EQ(verdict.envelope(), c.envelope);
    EXPECT_EQ(verdict.reply(), c.reply);
    EXPECT_EQ(verdict.error().has_value(), c.error.has_value());
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyVerdictTest, ::testing::ValuesIn(verdictCases),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
