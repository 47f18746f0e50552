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
    bool refused;
    bool carriesRecord;
    QString codeText;    // null when there is none
    QString messageText; // null when there is none
};

const QJsonObject order{{"code", 0}, {"orderId", "5101"}, {"tel", "13800002001"}};
const QJsonObject refusal{{"code", 1}, {"message", "订单状态已变化"}, {"tel", "13800002001"}};

// clang-format off
const VerdictCase verdictCases[] = {
    {"AcceptedWithARecord", order, std::nullopt, true, "失败", QJsonObject{{"code", 0}}, false, true, "0", QString()},
    {"RefusedWithTheServersMessage", refusal, std::nullopt, false, "订单状态已变化", QJsonObject{{"code", 1}, {"message", "订单状态已变化"}}, true, false, "1", "订单状态已变化"},
    {"RefusedWithAnEmptyMessage", QJsonObject{{"code", 2}, {"message", ""}}, std::nullopt, false, "失败", QJsonObject{{"code", 2}, {"message", ""}}, true, false, "2", ""},
    {"MessageOfAnotherType", QJsonObject{{"code", 2}, {"message", 3}}, std::nullopt, false, "失败", QJsonObject{{"code", 2}, {"message", 3}}, true, false, "2", "3"},
    {"CodeAsText", QJsonObject{{"code", "0"}}, std::nullopt, false, "失败", QJsonObject{{"code", "0"}}, true, false, "0", QString()},
    {"CodeOfAnotherType", QJsonObject{{"code", QJsonArray{0}}}, std::nullopt, false, "失败", QJsonObject{{"code", QJsonArray{0}}}, true, false, QString(), QString()},
    {"CodeNull", QJsonObject{{"code", QJsonValue()}}, std::nullopt, false, "失败", QJsonObject{{"code", QJsonValue()}}, true, false, QString(), QString()},
    {"WithoutCode", QJsonObject{{"orderId", "5101"}}, std::nullopt, false, "失败", QJsonObject(), false, true, QString(), QString()},
    {"NotADictionary", QJsonArray{0}, std::nullopt, false, "失败", QJsonArray{0}, false, false, QString(), QString()},
    {"Nothing", QJsonValue(), std::nullopt, false, "失败", QJsonValue(), false, false, QString(), QString()},
    {"AnErrorOutweighsAnAcceptingReply", order, pf::Error("NSURLErrorDomain", -1005), false, "失败", QJsonObject{{"code", 0}}, false, false, "0", QString()},
    {"AnErrorIsNoRefusal", refusal, pf::Error("NSURLErrorDomain", -1005), false, "订单状态已变化", QJsonObject{{"code", 1}, {"message", "订单状态已变化"}}, false, false, "1", "订单状态已变化"},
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
    EXPECT_EQ(verdict.refused(), c.refused);
    EXPECT_EQ(verdict.carriesRecord(), c.carriesRecord);
    EXPECT_EQ(verdict.codeText(), c.codeText);
    EXPECT_EQ(verdict.codeText().isNull(), c.codeText.isNull());
    EXPECT_EQ(verdict.messageText(), c.messageText);
    EXPECT_EQ(verdict.messageText().isNull(), c.messageText.isNull());
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyVerdictTest, ::testing::ValuesIn(verdictCases),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
