/*
 * Reads a user's standing from JSON and archives it. The key constants serve both the server
 * record and the archive, and archiveKeys pairs each with its field for encoding and decoding. The
 * one field that changes form is the last sign-in day: the server sends it as text, while memory
 * and archive hold a date.
 */
#include "Core/Model/JurvanUserScore.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanUserScore)

namespace {
// These names are shared by fromDictionary and archiveKeys, so changing one for a new server name
// also stops saved archives from yielding that field.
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
    // A value refused by the guard gives a null pointer, which callers can tell apart from a real
    // score of all zeros.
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
    // Without a day the date stays invalid, which marks that no sign-in is known; the parser is
    // not asked to read empty text.
    if (!day.isEmpty())
        userScore->lastSignedDate = JVSDUtilities::dateFromString(day, QStringLiteral("yyyy-MM-dd"));
    userScore->scoreToday = reader.numberToInt(scoreTodayKey);
    userScore->exprToday = reader.numberToInt(exprTodayKey);
    return userScore;
}

const ArchiveKeys<JurvanUserScore> &JurvanUserScore::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanUserScore>;
    static const Keys keys{
        Keys::int32(scoreKey, &JurvanUserScore::score),
        Keys::int32(exprKey, &JurvanUserScore::expr),
        Keys::int32(levelKey, &JurvanUserScore::level),
        Keys::int32(gapKey, &JurvanUserScore::gap),
        Keys::int32(signedDaysKey, &JurvanUserScore::signedDays),
        Keys::date(lastSignedDateKey, &JurvanUserScore::lastSignedDate),
        Keys::int32(scoreTodayKey, &JurvanUserScore::scoreToday),
        Keys::int32(exprTodayKey, &JurvanUserScore::exprToday),
    };
    return keys;
}

void JurvanUserScore::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanUserScore::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
