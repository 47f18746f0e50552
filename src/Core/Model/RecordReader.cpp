#include "Core/Model/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QRegularExpression>
#include <QTimeZone>

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/Clock.h"

namespace {

const QString nullText = QStringLiteral("(null)");

// Leading blanks, a sign and digits, with an optional fraction and exponent for reals.
QStringView leadingNumber(const QString &text, bool real)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+"));
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = (real ? decimal : integer).match(text);
    return match.hasMatch() ? match.capturedView(0) : QStringView();
}

} // namespace

std::optional<QJsonObject> RecordReader::standardGuard(const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().isEmpty())
        return std::nullopt;
    return value.toObject();
}

std::optional<QJsonObject> RecordReader::dictionaryGuard(const QJsonValue &value)
{
    return JurvanAPIUtil::dictionaryOrNilOfData(value);
}

QJsonObject RecordReader::unchecked(const QJsonValue &value)
{
    return value.toObject();
}

qint32 RecordReader::intValue(const QString &text)
{
    const QStringView digits = leadingNumber(text, false);
    return digits.isEmpty() ? 0 : JsonNumber::toInt32(digits.trimmed().toDouble());
}

qint64 RecordReader::integerValue(const QString &text)
{
    const QStringView digits = leadingNumber(text, false);
    if (digits.isEmpty())
        return 0;
    bool exact = false;
    const qint64 value = digits.trimmed().toLongLong(&exact);
    return exact ? value : JsonNumber::toInt64(digits.trimmed().toDouble());
}

float RecordReader::floatValue(const QString &text)
{
    return JsonNumber::toFloat(doubleValue(text));
}

double RecordReader::doubleValue(const QString &text)
{
    const QStringView number = leadingNumber(text, true);
    if (number.isEmpty())
        return 0.0;
    const double value = number.trimmed().toDouble();
    return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
}

QDateTime RecordReader::epoch()
{
    return QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
}

QDateTime RecordReader::epochDate(double seconds)
{
    // Beyond about 285,000 years QDateTime cannot count; such a time is not a date.
    constexpr double limit = 9.0e12;
    if (!std::isfinite(seconds) || std::fabs(seconds) > limit)
        return epoch();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(seconds * 1000.0)), QTimeZone::utc());
}

QDateTime RecordReader::secondsFromNow(qint64 seconds)
{
    constexpr qint64 limit = 9'000'000'000'000; // about 285,000 years
    return pf::Clock::now().addSecs(std::clamp(seconds, -limit, limit));
}

QString RecordReader::string(const QString &key) const
{
    return JurvanAPIUtil::stringOrNilOfData(raw(key));
}

std::optional<double> RecordReader::number(const QString &key) const
{
    return JurvanAPIUtil::numberOrNilOfData(raw(key));
}

std::optional<QJsonArray> RecordReader::array(const QString &key) const
{
    return JurvanAPIUtil::arrayOrNilOfData(raw(key));
}

std::optional<QJsonObject> RecordReader::dictionary(const QString &key) const
{
    return JurvanAPIUtil::dictionaryOrNilOfData(raw(key));
}

qint32 RecordReader::numberToInt(const QString &key) const
{
    return JsonNumber::toInt32(number(key).value_or(0.0));
}

qint64 RecordReader::numberToInteger(const QString &key) const
{
    return JsonNumber::toInt64(number(key).value_or(0.0));
}

bool RecordReader::numberToBool(const QString &key) const
{
    return number(key).value_or(0.0) != 0.0;
}

bool RecordReader::numberToPositive(const QString &key) const
{
    return numberToInt(key) > 0;
}

qint32 RecordReader::stringToInt(const QString &key) const
{
    return intValue(string(key));
}

float RecordReader::stringToFloat(const QString &key) const
{
    return floatValue(string(key));
}

QString RecordReader::numberText(const QString &key) const
{
    const QJsonValue value = raw(key);
    return JurvanAPIUtil::numberOrNilOfData(value) ? JurvanAPIUtil::stringOrNilOfData(value) : QString();
}

QString RecordReader::numberId(const QString &key) const
{
    const QString text = numberText(key);
    return text.isNull() ? nullText : text;
}

QDateTime RecordReader::epochSeconds(const QString &key) const
{
    return epochDate(number(key).value_or(0.0));
}

QDateTime RecordReader::epochMilliseconds(const QString &key) const
{
    return epochDate(number(key).value_or(0.0) / 1000.0);
}

QDateTime RecordReader::epochWholeSecondsFromMilliseconds(const QString &key) const
{
    return epochDate(double(JsonNumber::toInt64(number(key).value_or(0.0)) / 1000));
}

std::optional<QStringList> RecordReader::idList(const QString &key, QChar separator) const
{
    const QString text = string(key);
    if (text.isEmpty())
        return std::nullopt;
    return text.split(separator);
}
