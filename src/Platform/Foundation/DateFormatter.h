#pragma once

#include "Platform/Foundation/DatePattern.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace pf {

// Formats and parses dates with Unicode date patterns, the notation the application's formats
// are written in ("yyyy-MM-dd HH:mm:ss", "MM-dd HH:mm", "MMMM dd, yyyy H:mm zzz"); Qt's own
// pattern letters mean other things ("hh" is a 24-hour hour there, "zzz" milliseconds), so the
// patterns are interpreted here.
//
// Fields: y (yy: two digits), M/MM, MMM/MMMM (month names), d, H (0-23), h (1-12), m, s,
// S (fraction), a (AM/PM), E (weekday name), z (zone as "GMT+8"; zzzz "GMT+08:00"),
// Z (zone as "+0800").
// Parsing is strict: the whole text must match, values must be in range and the date must
// exist; fields the pattern lacks default to 2000-01-01 00:00:00 in the formatter's zone.
class DateFormatter
{
public:
    static inline const QString DefaultPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

    explicit DateFormatter(const QString &pattern = DefaultPattern);
    DateFormatter(const QString &pattern, const QTimeZone &zone, const QLocale &locale = QLocale());

    QString pattern() const { return m_patternText; }
    void setPattern(const QString &pattern);
    QTimeZone timeZone() const { return m_zone; }
    void setTimeZone(const QTimeZone &zone) { m_zone = zone; }
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale &locale) { m_locale = locale; }

    QString stringFromDate(const QDateTime &date) const; // null for an invalid date
    QDateTime dateFromString(const QString &text) const; // invalid when the text does not match

private:
    QString formattedField(const DatePattern::Token &token, const QDateTime &local) const;

    QString m_patternText;
    DatePattern m_pattern;
    QTimeZone m_zone;
    QLocale m_locale;
};

} // namespace pf
