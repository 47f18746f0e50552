/*
 * Checks the rules for a recommendation's reason and for the server's reply, without opening a
 * screen. One table passes reasons through the counter text, the counter colour and the refusal
 * check. The other turns a raw JSON reply and an optional transport error into a
 * ProductRecommendReply, then into an outcome with the text to show. Each row stands alone, so
 * rows can be added or reordered freely.
 */
#include "ViewControllers/Seller/ProductManagement/ProductRecommendRules.h"

#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/TimeZones.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using Rules = ProductRecommendRules;

const QColor kGrey(0xBC, 0xBC, 0xBC);
const QColor kRed(0xFF, 0x3A, 0x2F);

TEST(ProductRecommendRulesTest, CounterAndChecksCountUtf16Units)
{
    // A hundred of these reach the limit of 200 exactly, and one more letter makes 201. Counting
    // visible characters would give 100 and 101 and let both pass.
    const QString emoji = QStringLiteral("😋"); // two UTF-16 units
    // The limit is inclusive: 200 units stay grey and are accepted, 201 turn red and are refused.
    // An empty reason is refused although its counter is grey, while two line breaks count as 2
    // and pass, so the text is not trimmed first.
    const struct
    {
        QString reason;
        const char *counter;
        QColor colour;
        std::optional<QString> refusal;
    } cases[] = {
        {QString(), "0/200", kGrey, Rules::EmptyReasonText},
        {QStringLiteral("\n\n"), "2/200", kGrey, std::nullopt},
        {QString(200, QChar(u'荐')), "200/200", kGrey, std::nullopt},
        {QString(201, QChar(u'a')), "201/200", kRed, Rules::TooLongText},
        {emoji.repeated(100), "200/200", kGrey, std::nullopt},
        {emoji.repeated(100) + QStringLiteral("a"), "201/200", kRed, Rules::TooLongText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(Rules::counterText(c.reason), QString::fromLatin1(c.counter));
        EXPECT_EQ(Rules::counterColor(c.reason), c.colour);
        EXPECT_EQ(Rules::refusalOf(c.reason), c.refusal);
    }
}

TEST(ProductRecommendRulesTest, RepliesBecomeSuccessTheWaitingTimeAlertOrAFailureText)
{
    // In seconds, while the replies carry milliseconds, hence the factor of 1000 in the rows. The
    // extra 999 in one row must be cut off, not rounded up to the next second.
    const qint64 lastSeconds = 1765526400;
    // Formatted in the device's time zone, so the expectation holds wherever the test runs.
    const QString lastTime = QStringLiteral("上次推荐时间\n") +
                             QDateTime::fromSecsSinceEpoch(lastSeconds, pf::TimeZones::device())
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const auto object = [](std::initializer_list<QPair<QString, QJsonValue>> entries) {
        QJsonObject made;
        for (const auto &entry : entries)
            made.insert(entry.first, entry.second);
        return QJsonValue(made);
    };
    // Its description must not reach the seller: the transport error row expects the general
    // failure text.
    const pf::Error failed = pf::Error::withDescription(QStringLiteral("test"), 500, QStringLiteral("服务器内部错误"));
    const struct
    {
        const char *name;
        QJsonValue reply;
        // An error outweighs the reply, so even code 0 fails when one is present.
        std::optional<pf::Error> error;
        // Code -9 and its time are accepted as numbers or as texts, but success needs the number
        // 0: the text "0" counts as a failure.
        Rules::Outcome outcome;
        // A failure shows the server's message unless it is missing or empty, and then the general
        // text. Without a time, the waiting alert keeps its heading alone, with no line break
        // after it.
        QString text;
    } cases[] = {
        {"code 0", object({{"code", 0}}), std::nullopt, Rules::Outcome::Succeeded, QString()},
        {"waiting time", object({{"code", -9}, {"time", double(lastSeconds * 1000 + 999)}}), std::nullopt,
         Rules::Outcome::Repeated, lastTime},
        {"waiting time as texts", object({{"code", "-9"}, {"time", QString::number(lastSeconds * 1000)}}),
         std::nullopt, Rules::Outcome::Repeated, lastTime},
        {"waiting time without a time", object({{"code", -9}}), std::nullopt, Rules::Outcome::Repeated,
         QStringLiteral("上次推荐时间")},
        {"server message", object({{"code", 3}, {"message", "商品已下架"}}), std::nullopt, Rules::Outcome::Failed,
         QStringLiteral("商品已下架")},
        {"empty message", object({{"code", 3}, {"message", ""}}), std::nullopt, Rules::Outcome::Failed,
         Rules::FailedText},
        {"code as text 0", object({{"code", "0"}}), std::nullopt, Rules::Outcome::Failed, Rules::FailedText},
        {"empty dictionary", QJsonObject(), std::nullopt, Rules::Outcome::Failed, Rules::FailedText},
        {"array", QJsonArray{0}, std::nullopt, Rules::Outcome::Failed, Rules::FailedText},
        {"transport error", object({{"code", 0}}), failed, Rules::Outcome::Failed, Rules::FailedText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Rules::Answer answer = Rules::answerOf(ProductRecommendReply::ofReply(c.reply, c.error));
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.text, c.text);
    }
}

} // namespace
