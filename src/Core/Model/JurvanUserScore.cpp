#include "Core/Model/JurvanUserScore.h"

#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanUserScore)

namespace {
const QString scoreKey = QStringLiteral("score");
const QString exprKey = QStringLiteral("expr");
const QString levelKey = QStringLiteral("level");
const QString gapKey = QStringLiteral("gap");
const QString signedDaysKey = QStringLiteral("signedDays");
const QString lastSignedDateKey = QStringLiteral("lastSignedDate");
const QString scoreTodayKey = QStringLiteral("scoreToday");
const QString exprTodayKey = QStringLiteral("exprToday");
}

std::shared_ptr<JurvanUserScore> JurvanUserScore::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto userScore = std::make_shared<JurvanUserScore>();
    userScore->score = reader.numberToInt(scoreKey);
    userScore->expr = reader.numberToInt(exprKey);
    userScore->level = reader.numberToInt(levelKey);
    userScore->gap = reader.numberToInt(gapKey);
    userScore->signedDays = reader.numberToInt(signedDaysKey);
    const QString day = reader.string(lastSignedDateKey);
    if (!day.isEmpty())
        userScore->lastSignedDate = JVSDUtilities::dateFromString(day, QStringLiteral("yyyy-MM-dd"));
    userScore->scoreToday = reader.numberToInt(scoreTodayKey);
    userScore->exprToday = reader.numberToInt(exprTodayKey);
    return userScore;
}

void JurvanUserScore::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeInt32(scoreKey, score);
    coder.encodeInt32(exprKey, expr);
    coder.encodeInt32(levelKey, level);
    coder.encodeInt32(gapKey, gap);
    coder.encodeInt32(signedDaysKey, signedDays);
    coder.encodeDate(lastSignedDateKey, lastSignedDate);
    coder.encodeInt32(scoreTodayKey, scoreToday);
    coder.encodeInt32(exprTodayKey, exprToday);
}

void JurvanUserScore::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    score = coder.decodeInt32(scoreKey);
    expr = coder.decodeInt32(exprKey);
    level = coder.decodeInt32(levelKey);
    gap = coder.decodeInt32(gapKey);
    signedDays = coder.decodeInt32(signedDaysKey);
    lastSignedDate = coder.decodeDate(lastSignedDateKey);
    scoreToday = coder.decodeInt32(scoreTodayKey);
    exprToday = coder.decodeInt32(exprTodayKey);
}
