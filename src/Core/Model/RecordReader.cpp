#include "Core/Model/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QTimeZone>

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/Clock.h"

namespace {

const QString nullText = QStringLiteral("(null)");

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Leading blanks, a sign and digits, with an optional fraction and exponent for reals. A hand
// scan: records read these for every item of a page.
QStringView leadingNumber(const QString &text, bool real)
{
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto digitsFrom = [&](qsizetype from) {
        while (at < end && isDigit(text.at(at)))
            ++at;
        return at > from;
    };
    while (at < end && isBlank(text.at(at)))
        ++at;
    if (at < end && (text.at(at) == u'+' || text.at(at) == u'-'))
        ++at;
    const bool whole = digitsFrom(at);
    if (!real)
        return whole ? QStringView(text).first(at) : QStringView();
    if (at < end && text.at(at) == u'.') {
        ++at;
        if (!digitsFrom(at) && !whole)
            return {};
    } else if (!whole) {
        return {};
    }
    const qsizetype mantissaEnd = at;
    if (at < end && (text.at(at) == u'e' || text.at(at) == u'E')) {
        ++at;
        if (at < end && (text.at(at) == u'+' || text.at(at) == u'-'))
            ++at;
        if (!digitsFrom(at))
            at = mantissaEnd;
    }
    return QStringView(text).first(at);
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
    const QStringView number = leadingNumber(text, false).trimmed();
    if (number.isEmpty())
        return 0;
    // Summed digit by digit, exact within the range; beyond it the value saturates either way.
    constexpr double beyondRange = 1e12;
    double value = 0;
    for (const QChar c : number) {
        if (isDigit(c) && value < beyondRange)
            value = value * 10 + double(c.unicode() - u'0');
    }
    return JsonNumber::toInt32(number.front() == u'-' ? -value : value);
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

QJsonValue RecordReader::raw(const QString &key) const
{
    // Qt finds a Latin-1 key among the stored keys without converting each one it passes, which
    // a UTF-16 key costs; the keys records read are short ASCII names.
    constexpr qsizetype longest = 64;
    if (key.size() > longest)
        return m_dictionary.value(key);
    char latin1[longest];
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key.at(i).unicode();
        if (c >= 0x80)
            return m_dictionary.value(key);
        latin1[i] = char(c);
    }
    return m_dictionary.value(QLatin1StringView(latin1, key.size()));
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
