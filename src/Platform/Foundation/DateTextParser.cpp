#include "Platform/Foundation/DateTextParser.h"

#include "Platform/Foundation/Clock.h"

namespace pf {

namespace {

constexpr int UnboundedDigits = 9; // still fits an int

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A two-digit year lands within 80 years before and 20 after now, as the platform reads it.
int yearFromTwoDigits(int twoDigits)
{
    const int thisYear = Clock::now().date().year();
    int year = thisYear / 100 * 100 + twoDigits;
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    return year;
}

int millisecondsFromFraction(int value, int digits)
{
    for (; digits < 3; ++digits)
        value *= 10;
    for (; digits > 3; --digits)
        value /= 10;
    return value;
}

QStringList monthNames(const QLocale &locale)
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << locale.monthName(month, QLocale::LongFormat) << locale.monthName(month, QLocale::ShortFormat);
    return names;
}

QStringList dayNames(const QLocale &locale)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day)
        names << locale.dayName(day, QLocale::LongFormat) << locale.dayName(day, QLocale::ShortFormat);
    return names;
}

} // namespace

DateTextParser::DateTextParser(const DatePattern &pattern, const QTimeZone &zone, const QLocale &locale)
    : m_pattern(pattern), m_zone(zone), m_locale(locale)
{
}

QDateTime DateTextParser::parse(const QString &text)
{
    m_text = text;
    m_position = 0;
    for (qsizetype i = 0; i < m_pattern.tokens().size(); ++i) {
        if (!parseToken(i))
            return {};
    }
    return m_position == m_text.size() ? result() : QDateTime();
}

bool DateTextParser::parseToken(qsizetype index)
{
    const auto &tokens = m_pattern.tokens();
    const DatePattern::Token &token = tokens.at(index);
    if (token.field.isNull())
        return consume(token.literal);
    // Numeric fields with nothing between them ("yyyyMMdd") take exactly their width.
    const bool nextIsNumeric = index + 1 < tokens.size() && tokens.at(index + 1).isNumeric();
    return parseField(token, nextIsNumeric);
}

bool DateTextParser::parseField(const DatePattern::Token &token, bool nextIsNumeric)
{
    const int maxDigits = nextIsNumeric ? qMin(token.width, UnboundedDigits) : UnboundedDigits;
    int value = 0;
    int index = 0;
    switch (token.field.unicode()) {
    case 'y': {
        const int digits = parseNumber(maxDigits, value);
        m_year = token.width == 2 && digits == 2 ? yearFromTwoDigits(value) : value;
        return digits > 0;
    }
    case 'M':
        if (token.isNumeric())
            return parseNumber(maxDigits, m_month) > 0 && inRange(m_month, 1, 12);
        if (!parseName(monthNames(m_locale), index))
            return false;
        m_month = index / 2 + 1;
        return true;
    case 'd':
        return parseNumber(maxDigits, m_day) > 0 && inRange(m_day, 1, 31);
    case 'H':
        return parseNumber(maxDigits, m_hour) > 0 && inRange(m_hour, 0, 23);
    case 'h':
        m_hour12 = 0;
        return parseNumber(maxDigits, *m_hour12) > 0 && inRange(*m_hour12, 1, 12);
    case 'm':
        return parseNumber(maxDigits, m_minute) > 0 && inRange(m_minute, 0, 59);
    case 's':
        return parseNumber(maxDigits, m_second) > 0 && inRange(m_second, 0, 59);
    case 'S': {
        const int digits = parseNumber(maxDigits, value);
        m_millisecond = millisecondsFromFraction(value, digits);
        return digits > 0;
    }
    case 'a':
        if (!parseName({m_locale.amText(), m_locale.pmText(), QStringLiteral("AM"), QStringLiteral("PM")}, index))
            return false;
        m_pm = index % 2 == 1;
        return true;
    case 'E':
        return parseName(dayNames(m_locale), index);
    case 'z':
    case 'Z':
        return parseZone();
    default:
        return false;
    }
}

int DateTextParser::parseNumber(int maxDigits, int &value)
{
    int digits = 0;
    value = 0;
    while (digits < maxDigits && m_position < m_text.size()) {
        const QChar c = m_text.at(m_position);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        ++m_position;
        ++digits;
    }
    return digits;
}

bool DateTextParser::parseName(const QStringList &names, int &index)
{
    qsizetype longest = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (name.size() > longest && QStringView(m_text).mid(m_position).startsWith(name, Qt::CaseInsensitive)) {
            longest = name.size();
            index = int(i);
        }
    }
    m_position += longest;
    return longest > 0;
}

// "GMT", "UTC", "GMT+8", "GMT+08:00", "+0800", "+08:00" or "Z".
bool DateTextParser::parseZone()
{
    if (consume(QStringLiteral("Z"))) {
        m_offsetSeconds = 0;
        return true;
    }
    const bool named = consume(QStringLiteral("GMT")) || consume(QStringLiteral("UTC"));
    int seconds = 0;
    const qsizetype before = m_position;
    if (!parseOffset(seconds)) {
        m_position = before;
        if (!named)
            return false;
    }
    m_offsetSeconds = seconds;
    return true;
}

bool DateTextParser::parseOffset(int &seconds)
{
    int sign = 0;
    if (consume(QStringLiteral("+")))
        sign = 1;
    else if (consume(QStringLiteral("-")))
        sign = -1;
    else
        return false;
    int hours = 0;
    int minutes = 0;
    const int digits = parseNumber(4, hours);
    if (digits >= 3) {
        minutes = hours % 100;
        hours /= 100;
    } else if (digits == 0 || (consume(QStringLiteral(":")) && parseNumber(2, minutes) != 2)) {
        return false;
    }
    seconds = sign * (hours * 3600 + minutes * 60);
    return inRange(hours, 0, 18) && inRange(minutes, 0, 59);
}

bool DateTextParser::consume(const QString &literal)
{
    if (!QStringView(m_text).mid(m_position).startsWith(literal))
        return false;
    m_position += literal.size();
    return true;
}

QDateTime DateTextParser::result() const
{
    const int hour = m_hour12 ? *m_hour12 % 12 + (m_pm.value_or(false) ? 12 : 0) : m_hour;
    const QDate date(m_year, m_month, m_day);
    if (!date.isValid())
        return {};
    const QTimeZone zone = m_offsetSeconds ? QTimeZone(*m_offsetSeconds) : m_zone;
    const QDateTime parsed(date, QTime(hour, m_minute, m_second, m_millisecond), zone);
    if (!parsed.isValid())
        return {};
    return m_offsetSeconds ? parsed.toTimeZone(m_zone) : parsed;
}

} // namespace pf
