#include "Core/Model/RecordTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <QStringView>
#include <QTimeZone>

#include "Core/Model/Json/JsonNumber.h"
#include "Platform/Foundation/Clock.h"

namespace {

bool isNumberBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

bool isNumberDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Made once: records make a date of every time they read, a zone object each costs a lookup.
const QTimeZone &utcZone()
{
    static const QTimeZone zone = QTimeZone::utc();
    return zone;
}

// Leading blanks, a sign and digits, with an optional fraction and exponent for reals. A hand
// scan: records read these for every item of a page.

QStringView leadingNumberOf(QStringView text, bool real)
{
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto digitsFrom = [&](qsizetype from) {
        while (at < end && isNumberDigit(text.at(at)))
            ++at;
        return at > from;
    };
    while (at < end && isNumberBlank(text.at(at)))
        ++at;
    if (at < end && (text.at(at) == u'+' || text.at(at) == u'-'))
        ++at;
    const bool whole = digitsFrom(at);
    if (!real)
        return whole ? text.first(at) : QStringView();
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
    return text.first(at);
}

// The scan above leaves only ASCII. Qt's conversion runs through its locale machinery, several
// times the cost of the number itself for the short texts records hold; what from_chars does not
// read whole (a '+', a value out of range, a long text) keeps Qt's reading.
double decimalOf(QStringView number)
{
    std::array<char, 32> ascii{};
    if (number.isEmpty() || number.front() == u'+' || std::size_t(number.size()) > ascii.size())
        return number.toDouble();
    for (qsizetype i = 0; i < number.size(); ++i)
        ascii[std::size_t(i)] = char(number[i].unicode());
    const char *end = ascii.data() + number.size();
    double value = 0;
    const auto [stop, failure] = std::from_chars(ascii.data(), end, value);
    return failure == std::errc() && stop == end ? value : number.toDouble();
}

} // namespace

qint32 RecordTexts::intValue(QStringView text)
{
    const QStringView number = leadingNumberOf(text, false).trimmed();
    if (number.isEmpty())
        return 0;
    // Summed digit by digit, exact within the range; beyond it the value saturates either way.
    constexpr double beyondRange = 1e12;
    double value = 0;
    for (const QChar c : number) {
        if (isNumberDigit(c) && value < beyondRange)
            value = value * 10 + double(c.unicode() - u'0');
    }
    return JsonNumber::toInt32(number.front() == u'-' ? -value : value);
}

qint64 RecordTexts::integerValue(QStringView text)
{
    const QStringView digits = leadingNumberOf(text, false);
    if (digits.isEmpty())
        return 0;
    bool exact = false;
    const qint64 value = digits.trimmed().toLongLong(&exact);
    return exact ? value : JsonNumber::toInt64(digits.trimmed().toDouble());
}

float RecordTexts::floatValue(QStringView text)
{
    return JsonNumber::toFloat(doubleValue(text));
}

double RecordTexts::doubleValue(QStringView text)
{
    const QStringView number = leadingNumberOf(text, true);
    if (number.isEmpty())
        return 0.0;
    const double value = decimalOf(number.trimmed());
    return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
}

QDateTime RecordTexts::epoch()
{
    return QDateTime::fromMSecsSinceEpoch(0, utcZone());
}

QDateTime RecordTexts::epochDate(double seconds)
{
    // Beyond about 285,000 years QDateTime cannot count; such a time is not a date.
    constexpr double limit = 9.0e12;
    if (!std::isfinite(seconds) || std::fabs(seconds) > limit)
        return epoch();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(seconds * 1000.0)), utcZone());
}

QDateTime RecordTexts::secondsFromNow(qint64 seconds)
{
    constexpr qint64 limit = 9'000'000'000'000; // about 285,000 years
    return pf::Clock::now().addSecs(std::clamp(seconds, -limit, limit));
}
