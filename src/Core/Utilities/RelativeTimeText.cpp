#include "Core/Utilities/RelativeTimeText.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Platform/Foundation/TimeZones.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace {

QString calendarText(const QDate &date, const QDate &today)
{
    if (date.year() != today.year())
        return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
    if (date.dayOfYear() + 1 == today.dayOfYear())
        return QStringLiteral("昨天");
    if (date.dayOfYear() + 2 == today.dayOfYear())
        return QStringLiteral("前天");
    return QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
}

// The day an instant falls on by the zone's clock: the instant moved by the zone's offset at that
// moment, read as UTC, which spares building a date-time in the zone.
QDate dayIn(const QTimeZone &zone, qint64 msecs)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    return utc.addSecs(zone.offsetFromUtc(utc)).date();
}

// Today's day in the zone: a list dates every row against the same now, so the zone is asked
// once for it rather than once a row.
QDate todayIn(const QTimeZone &zone, qint64 nowMsecs)
{
    thread_local qint64 askedAt = std::numeric_limits<qint64>::min();
    thread_local QByteArray askedZone;
    thread_local QDate day;
    const QByteArray zoneId = zone.id();
    if (nowMsecs != askedAt || zoneId != askedZone) {
        day = dayIn(zone, nowMsecs);
        askedAt = nowMsecs;
        askedZone = zoneId;
    }
    return day;
}

// The date text of an instant, kept per instant while today and the zone stay: a list shows the
// same few instants again as its rows are refilled.
QString calendarTextIn(const QTimeZone &zone, qint64 msecs, qint64 nowMsecs)
{
    constexpr qsizetype kKept = 1024;
    thread_local QDate keptFor;
    thread_local QByteArray keptZone;
    thread_local QHash<qint64, QString> kept;
    const QDate today = todayIn(zone, nowMsecs);
    const QByteArray zoneId = zone.id();
    if (today != keptFor || zoneId != keptZone || kept.size() >= kKept) {
        kept.clear();
        keptFor = today;
        keptZone = zoneId;
    }
    auto found = kept.constFind(msecs);
    if (found == kept.cend())
        found = kept.insert(msecs, calendarText(dayIn(zone, msecs), today));
    return *found;
}

} // namespace

QString RelativeTimeText::forEpochSeconds(double seconds, const QDateTime &now)
{
    // Whole seconds of now in 64 bits: a 32-bit "now" would turn negative in 2038.
    const double elapsed = double(now.toSecsSinceEpoch()) - seconds;
    const double hours = std::trunc(elapsed / 3600.0);
    if (hours > 23) {
        return calendarTextIn(pf::TimeZones::device(), JsonNumber::toInt64(seconds * 1000.0), now.toMSecsSinceEpoch());
    }
    if (hours >= 1)
        return QStringLiteral("%1小时前").arg(JsonNumber::toInt64(hours));
    if (elapsed < 60)
        return QStringLiteral("刚刚");
    return QStringLiteral("%1分钟前").arg(JsonNumber::toInt64(elapsed / 60.0));
}
