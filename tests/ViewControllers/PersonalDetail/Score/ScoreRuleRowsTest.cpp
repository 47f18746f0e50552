#include "ViewControllers/PersonalDetail/Score/ScoreRuleRows.h"

#include "Core/Model/JurvanScoreRule.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Row = ScoreRuleRows::Row;

QJsonObject rule(const QString &text, const QJsonValue &score, const QJsonValue &expr)
{
    return QJsonObject{{"name", "x"}, {"text", text}, {"score", score}, {"expr", expr}};
}

ScoreRuleRows::Rules rulesOf(const QJsonArray &reply)
{
    return ScoreRuleRows::rulesFromReply(reply, std::nullopt).value_or(ScoreRuleRows::Rules());
}

// Only an array is a usable reply; elements that are not rule records (texts, numbers, null,
// arrays) are passed over instead of becoming rules, and a reply without one rule is of no use.
TEST(ScoreRuleRowsTest, AReplyGivesItsRuleRecordsInOrderAndSkipsTheRest)
{
    const QJsonArray mixed{rule(QStringLiteral("签到"), 5, 10), QStringLiteral("stray"), 42, QJsonValue(),
                           QJsonArray{QStringLiteral("like")}, rule(QStringLiteral("分享"), "3", "2")};
    const auto rules = ScoreRuleRows::rulesFromReply(mixed, std::nullopt);
    ASSERT_TRUE(rules);
    ASSERT_EQ(rules->size(), 2);
    EXPECT_EQ(rules->at(0)->text, QStringLiteral("签到"));
    EXPECT_EQ(rules->at(1)->text, QStringLiteral("分享"));
    EXPECT_EQ(rules->at(1)->score, 3);
    EXPECT_EQ(rules->at(1)->expr, 2);

    struct Case
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
    };
    const Case useless[] = {
        {"an error", QJsonArray{rule(QStringLiteral("签到"), 5, 5)}, pf::Error(QStringLiteral("net"), -1)},
        {"a dictionary", rule(QStringLiteral("签到"), 5, 5), std::nullopt},
        {"an empty array", QJsonArray(), std::nullopt},
        {"only strays", QJsonArray{1, QStringLiteral("a"), QJsonValue()}, std::nullopt},
        {"nothing", QJsonValue(), std::nullopt},
    };
    for (const Case &c : useless)
        EXPECT_FALSE(ScoreRuleRows::rulesFromReply(c.reply, c.error)) << c.name;
}

// The upgrade rules page lists what earns experience; the limit rule is known by its text, the
// later one wins, and one without experience is ignored like any other.
TEST(ScoreRuleRowsTest, ExperienceRowsLeaveOutRulesBelowOneAndTakeTheLimitByText)
{
    struct Case
    {
        const char *name;
        QJsonArray reply;
        QList<Row> rows;
        std::optional<qint32> limit;
    };
    const Case cases[] = {
        {"four rules",
         {rule(QStringLiteral("签到"), 1, 5), rule(QStringLiteral("每日上限"), 0, 500), rule(QStringLiteral("发帖"), 3, 0),
          rule(QStringLiteral("分享"), 0, 2)},
         {{QStringLiteral("签到"), QStringLiteral("5分")}, {QStringLiteral("分享"), QStringLiteral("2分")}},
         500},
        {"no limit rule", {rule(QStringLiteral("签到"), 1, 5)}, {{QStringLiteral("签到"), QStringLiteral("5分")}}, {}},
        {"two limits, the later wins; one of 0 is ignored",
         {rule(QStringLiteral("每日上限"), 0, 300), rule(QStringLiteral("每日上限"), 0, 400),
          rule(QStringLiteral("每日上限"), 0, 0), rule(QStringLiteral("删帖"), -5, -5)},
         {},
         400},
    };
    for (const Case &c : cases) {
        const ScoreRuleRows::Experience experience = ScoreRuleRows::experience(rulesOf(c.reply));
        EXPECT_EQ(experience.rows, c.rows) << c.name;
        EXPECT_EQ(experience.dailyLimit, c.limit) << c.name;
    }
}

// The points rules page splits by points: gains, then losses with their minus sign, in reply
// order; 0 points shows nowhere. A rule may show on one page and not the other.
TEST(ScoreRuleRowsTest, PointsRowsSplitIntoGainsAndLosses)
{
    const ScoreRuleRows::Rules rules = rulesOf({rule(QStringLiteral("签到"), 10, 0), rule(QStringLiteral("举报"), -5, 0),
                                                rule(QStringLiteral("浏览"), 0, 5), rule(QStringLiteral("删帖"), -20, 0),
                                                rule(QStringLiteral("每日上限"), 80, 500), rule(QStringLiteral("点赞"), 3, 0)});
    const ScoreRuleRows::Points points = ScoreRuleRows::points(rules);
    EXPECT_EQ(points.gains, (QList<Row>{{QStringLiteral("签到"), QStringLiteral("10分")}, {QStringLiteral("点赞"), QStringLiteral("3分")}}));
    EXPECT_EQ(points.losses,
              (QList<Row>{{QStringLiteral("举报"), QStringLiteral("-5分")}, {QStringLiteral("删帖"), QStringLiteral("-20分")}}));
    EXPECT_EQ(points.dailyLimit, 80);

    const QList<Row> experienceRows = ScoreRuleRows::experience(rules).rows;
    EXPECT_EQ(experienceRows, (QList<Row>{{QStringLiteral("浏览"), QStringLiteral("5分")}}))
        << "expr 5 with 0 points shows only on the experience page";
    EXPECT_FALSE(ScoreRuleRows::points(rulesOf({rule(QStringLiteral("每日上限"), 0, 500)})).dailyLimit)
        << "a limit of 0 points is no limit";
}

} // namespace
