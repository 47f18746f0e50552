/*
 * Turns a rules reply into typed records, then into display rows for the two rules pages. Both
 * conversions keep reply order and pull the daily limit out of the rows, so that it can be shown
 * separately.
 */
#include "ViewControllers/PersonalDetail/Score/ScoreRuleRows.h"

#include "Core/Model/JurvanScoreRule.h"

#include <QJsonArray>

std::optional<ScoreRuleRows::Rules> ScoreRuleRows::rulesFromReply(const QJsonValue &reply,
                                                                  const std::optional<pf::Error> &error)
{
    if (error || !reply.isArray())
        return std::nullopt;
    Rules rules;
    for (const QJsonValue &element : reply.toArray())
        if (auto rule = JurvanScoreRule::fromDictionary(element))
            rules.append(std::move(rule));
    if (rules.isEmpty())
        return std::nullopt;
    return rules;
}

ScoreRuleRows::Experience ScoreRuleRows::experience(const Rules &rules)
{
    Experience experience;
    for (const auto &rule : rules) {
        // This test precedes the text check, so a limit rule with expr 0 sets no limit. An
        // ordinary rule with expr 5 becomes a row reading "5分".
        if (rule->expr < 1)
            continue;
        if (rule->text == DailyLimitText)
            experience.dailyLimit = rule->expr;
        else
            experience.rows.append({rule->text, scoreText(rule->expr)});
    }
    return experience;
}

ScoreRuleRows::Points ScoreRuleRows::points(const Rules &rules)
{
    Points points;
    for (const auto &rule : rules) {
        const Row row{rule->text, scoreText(rule->score)};
        // Only a positive score counts as the limit; a negative rule with the same text lands
        // among the losses.
        if (rule->score > 0 && rule->text == DailyLimitText)
            points.dailyLimit = rule->score;
        else if (rule->score > 0)
            points.gains.append(row);
        else if (rule->score < 0)
            points.losses.append(row);
    }
    return points;
}

QString ScoreRuleRows::scoreText(qint32 value)
{
    return QStringLiteral("%1分").arg(value);
}
