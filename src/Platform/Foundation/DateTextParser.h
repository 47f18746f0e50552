#pragma once

#include "Platform/Foundation/DatePattern.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace pf {

// One strict parse of a text against a date pattern (see DateFormatter for the rules).
class DateTextParser
{
public:
    DateTextParser(const DatePattern &pattern, const QTimeZone &zone, const QLocale &locale);

    QDateTime parse(const QString &text);

private:
    bool parseToken(qsizetype index);
    bool parseField(const DatePattern::Token &token, bool nextIsNumeric);
    int parseNumber(int maxDigits, int &value); // answers the digits read
    bool parseName(const QStringList &names, int &index);
    bool parseZone();
    bool parseOffset(int &seconds);
    bool consume(const QString &literal);
    QDateTime result() const;

    const DatePattern &m_pattern;
    QTimeZone m_zone;
    QLocale m_locale;
    QString m_text;
    qsizetype m_position = 0;

    int m_year = 2000;
    int m_month = 1;
    int m_day = 1;
    int m_hour = 0;
    std::optional<int> m_hour12;
    std::optional<bool> m_pm;
    int m_minute = 0;
    int m_second = 0;
    int m_millisecond = 0;
    std::optional<int> m_offsetSeconds;
};

} // namespace pf
