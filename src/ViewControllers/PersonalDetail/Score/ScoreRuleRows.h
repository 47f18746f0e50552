#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanScoreRule;

// The rules pages' reading of "score/rules": which replies count, and how the rules become the
// rows of the experience page (by `expr`) and of the points page (by `score`). The limit rule is
// the one whose text is "每日上限"; the later of two wins.
class ScoreRuleRows
{
public:
    using Rules = QList<std::shared_ptr<JurvanScoreRule>>;

    static inline const QString DailyLimitText = QStringLiteral("每日上限");

    struct Row
    {
        QString text;
        QString score; // "%d分"

        bool operator==(const Row &other) const = default;
    };

    struct Experience
    {
        QList<Row> rows;
        std::optional<qint32> dailyLimit;
    };

    struct Points
    {
        QList<Row> gains;
        QList<Row> losses;
        std::optional<qint32> dailyLimit;
    };

    ScoreRuleRows() = delete;

    // The rules of a usable reply, in reply order: no error and a top-level array. Elements
    // that are not rule records are skipped; a reply without a single rule is of no use (empty).
    static std::optional<Rules> rulesFromReply(const QJsonValue &reply, const std::optional<pf::Error> &error);

    // Rules earning less than 1 experience are left out.
    static Experience experience(const Rules &rules);
    // Rules of 0 points are left out; costs keep their minus sign ("-10分").
    static Points points(const Rules &rules);
    // "%d分".
    static QString scoreText(qint32 value);
};
