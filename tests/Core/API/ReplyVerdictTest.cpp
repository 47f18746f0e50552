/*
 * Checks how ReplyVerdict judges a server reply together with an optional transport error. The
 * first table builds one verdict per case under the default rule and compares what its accessors
 * answer. The second builds two verdicts from the same input, one under the default rule and one
 * under the text rule, so a row shows where they part. A last test runs the completion made by
 * judging(), which builds the verdict and hands it to a block.
 */
#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct VerdictCase
{
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *name;
    QJsonValue reply;
    std::optional<pf::Error> error;
    bool accepted;
    QString failureText; // with the fallback "失败"
    // An object is cut down to its code and message: the order with orderId and tel leaves
    // {"code": 0}, and an object with neither leaves an empty one. An array or null comes back
    // unchanged.
    QJsonValue envelope;
    // Not the opposite of accepted: a refusal needs an object with a code and no error. An array,
    // an object without a code, or any reply that came with an error is neither accepted nor
    // refused.
    bool refused;
    // Holds for an accepted object and also for an object without any code, but not for a refusal,
    // a non-object or a reply with an error.
    bool carriesRecord;
    // A number is turned into text, so 0 gives "0"; an array or a null code gives a null string.
    QString codeText;    // null when there is none
    QString messageText; // null when there is none
};

// Stands above the table because objects at namespace scope in one file are initialized in the
// order they are defined, and the table's rows copy it.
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
    // QString() and "" compare equal, so the line above cannot tell a missing code from an empty
    // one; isNull() can.
    EXPECT_EQ(verdict.codeText().isNull(), c.codeText.isNull());
    EXPECT_EQ(verdict.messageText(), c.messageText);
    EXPECT_EQ(verdict.messageText().isNull(), c.messageText.isNull());
    // Differs from failureText() when the message is not text: for the message 3, messageOr()
    // answers "3" while failureText() gives the fallback. An empty message gives the fallback in
    // both.
    EXPECT_EQ(verdict.messageOr(QStringLiteral("失败")), c.messageText.isEmpty() ? QStringLiteral("失败") : c.messageText);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyVerdictTest, ::testing::ValuesIn(verdictCases),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Every kind of "code" under both rules: the facade's calls accept only the number 0 (false reads
// as 0), the coupon calls read the code as text.
struct CodeRuleCase
{
    const char *name;
    QJsonValue reply;
    std::optional<pf::Error> error;
    bool numberAccepts;
    // A code that is present but null still counts as a refusal here, unlike under the text rule.
    bool numberRefuses;
    // The code's text must be exactly "0", which the number 0, the text "0" and false all yield;
    // "00" is not read as a number and is refused.
    bool textAccepts;
    // A null code is neither accepted nor refused under this rule, while an array is refused.
    bool textRefuses;
    QString messageText; // null when there is none
};

// A code of QJsonValue() is null, not undefined, so the key stays in the object and the case
// differs from a reply without a code.
QJsonObject withCode(const QJsonValue &code)
{
    return QJsonObject{{"code", code}, {"message", "已领完"}};
}

// clang-format off
const CodeRuleCase codeRuleCases[] = {
    {"NumberZero", withCode(0), std::nullopt, true, false, true, false, "已领完"},
    {"TextZero", withCode("0"), std::nullopt, false, true, true, false, "已领完"},
    {"TextDoubleZero", withCode("00"), std::nullopt, false, true, false, true, "已领完"},
    {"NumberOne", withCode(1), std::nullopt, false, true, false, true, "已领完"},
    {"TextOne", withCode("1"), std::nullopt, false, true, false, true, "已领完"},
    {"True", withCode(true), std::nullopt, false, true, false, true, "已领完"},
    {"False", withCode(false), std::nullopt, true, false, true, false, "已领完"},
    {"Null", withCode(QJsonValue()), std::nullopt, false, true, false, false, "已领完"},
    {"CodeAnArray", withCode(QJsonArray{0}), std::nullopt, false, true, false, true, "已领完"},
    {"RecordWithoutCode", QJsonObject{{"couponId", "51"}}, std::nullopt, false, false, false, false, QString()},
    {"ReplyAnArray", QJsonArray{withCode(0)}, std::nullopt, false, false, false, false, QString()},
    {"Missing", QJsonValue(), std::nullopt, false, false, false, false, QString()},
    {"ErrorPresent", withCode(0), pf::Error("NSURLErrorDomain", -1005), false, false, false, false, "已领完"},
    {"ErrorWithARefusingCode", withCode("3"), pf::Error("NSURLErrorDomain", -1005), false, false, false, false, "已领完"},
};
// clang-format on

class ReplyVerdictCodeRuleTest : public ::testing::TestWithParam<CodeRuleCase>
{
};

TEST_P(ReplyVerdictCodeRuleTest, AcceptsAndRefusesByTheRuleAndKeepsTheMessage)
{
    const CodeRuleCase &c = GetParam();
    const ReplyVerdict byNumber(c.reply, c.error);
    // The verdict above names no rule and takes the default, which judges by number.
    const ReplyVerdict byText(c.reply, c.error, ReplyVerdict::CodeRule::Text);

    EXPECT_EQ(byNumber.accepted(), c.numberAccepts);
    EXPECT_EQ(byNumber.refused(), c.numberRefuses);
    EXPECT_EQ(byText.accepted(), c.textAccepts);
    EXPECT_EQ(byText.refused(), c.textRefuses);
    for (const ReplyVerdict *verdict : {&byNumber, &byText}) {
        EXPECT_EQ(verdict->messageText(), c.messageText);
        EXPECT_EQ(verdict->messageText().isNull(), c.messageText.isNull());
        // The message is given even when the verdict accepts, as for NumberZero, so callers must
        // ask accepted() first.
        EXPECT_EQ(verdict->failureText(QStringLiteral("领取失败")), c.messageText.isNull() ? QStringLiteral("领取失败") : c.messageText);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, ReplyVerdictCodeRuleTest, ::testing::ValuesIn(codeRuleCases),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The same reply, code "0" as text, goes through both rules: the text rule sets the flag to true,
// then the default rule must turn it to false, so a block that is not called fails either check.
TEST(ReplyVerdictJudging, TheCompletionJudgesByItsRuleAndDropsANilBlock)
{
    std::optional<bool> accepted;
    ReplyVerdict::judging([&accepted](const ReplyVerdict &verdict) { accepted = verdict.accepted(); },
                          ReplyVerdict::CodeRule::Text)(QJsonObject{{"code", "0"}}, std::nullopt);
    EXPECT_EQ(accepted, true);
    ReplyVerdict::judging([&accepted](const ReplyVerdict &verdict) { accepted = verdict.accepted(); })(
        QJsonObject{{"code", "0"}}, std::nullopt);
    EXPECT_EQ(accepted, false);
    ReplyVerdict::judging(nullptr)(QJsonObject{{"code", 0}}, std::nullopt); // a nil block drops the reply
}

} // namespace
