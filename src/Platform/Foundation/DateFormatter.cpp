#include "Platform/Foundation/DateFormatter.h"

#include "Platform/Foundation/DateTextParser.h"
#include "Platform/Foundation/TimeZones.h"

namespace pf {

namespace {

QString padded(qint64 number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

QString fraction(int milliseconds, int width)
{
    return padded(milliseconds, 3).leftJustified(width, QLatin1Char('0'), true);
}

QString sign(int offsetSeconds)
{
    return offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

// "GMT", "GMT+8", "GMT+5:30"; long form "GMT+08:00".
QString gmtText(int offsetSeconds, bool longForm)
{
    const int minutes = qAbs(offsetSeconds) / 60;
    if (minutes == 0)
        return QStringLiteral("GMT");
    if (longForm)
        return QStringLiteral("GMT") + sign(offsetSeconds) + padded(minutes / 60, 2) + QLatin1Char(':') + padded(minutes % 60, 2);
    QString text = QStringLiteral("GMT") + sign(offsetSeconds) + QString::number(minutes / 60);
    if (minutes % 60)
        text += QLatin1Char(':') + padded(minutes % 60, 2);
    return text;
}

// "+0800".
QString offsetText(int offsetSeconds)
{
    const int minutes = qAbs(offsetSeconds) / 60;
    return sign(offsetSeconds) + padded(minutes / 60, 2) + padded(minutes % 60, 2);
}

} // namespace

DateFormatter::DateFormatter(const QString &pattern) : DateFormatter(pattern, TimeZones::device()) {}

DateFormatter::DateFormatter(const QString &pattern, const QTimeZone &zone, const QLocale &locale)
    : m_patternText(pattern), m_pattern(pattern), m_zone(zone), m_locale(locale)
{
}

void DateFormatter::setPattern(const QString &pattern)
{
    m_patternText = pattern;
    m_pattern = DatePattern(pattern);
}

QString DateFormatter::stringFromDate(const QDateTime &date) const
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toTimeZone(m_zone);
    QString text;
    for (const DatePattern::Token &token : m_pattern.tokens())
        text += token.field.isNull() ? token.literal : formattedField(token, local);
    return text;
}

QString DateFormatter::formattedField(const DatePattern::Token &token, const QDateTime &local) const
{
    const QDate date = local.date();
    const QTime time = local.time();
    const int width = token.width;
    switch (token.field.unicode()) {
    case 'y':
        return width == 2 ? padded(date.year() % 100, 2) : padded(date.year(), width);
    case 'M':
        if (width <= 2)
            return padded(date.month(), width);
        return m_locale.monthName(date.month(), width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    case 'd':
        return padded(date.day(), width);
    case 'H':
        return padded(time.hour(), width);
    case 'h':
        return padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, width);
    case 'm':
        return padded(time.minute(), width);
    case 's':
        return padded(time.second(), width);
    case 'S':
        return fraction(time.msec(), width);
    case 'a':
        return time.hour() < 12 ? m_locale.amText() : m_locale.pmText();
    case 'E':
        return m_locale.dayName(date.dayOfWeek(), width <= 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    case 'z':
        return gmtText(local.offsetFromUtc(), width >= 4);
    case 'Z':
        return offsetText(local.offsetFromUtc());
    default:
        return {};
    }
}

QDateTime DateFormatter::dateFromString(const QString &text) const
{
    return DateTextParser(m_pattern, m_zone, m_locale).parse(text);
}

} // namespace pf
