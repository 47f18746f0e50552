#include "Core/API/Transport/ServerTime.h"

#include "Platform/Foundation/Clock.h"

#include <QLocale>
#include <QTimeZone>
#include <QMutex>

namespace {

struct Offset {
    QMutex mutex;
    std::optional<qint64> ms; // server minus device
};

Offset &offset()
{
    static Offset shared;
    return shared;
}

std::optional<QDateTime> parsedHttpDate(const QByteArray &field)
{
    QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(field.trimmed()),
                                             QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    if (!date.isValid())
        return std::nullopt;
    date.setTimeZone(QTimeZone::utc());
    return date;
}

} // namespace

void ServerTime::noteDateField(const QByteArray &field)
{
    const std::optional<QDateTime> date = parsedHttpDate(field);
    if (!date)
        return;
    const qint64 ms = date->toMSecsSinceEpoch() - pf::Clock::now().toMSecsSinceEpoch();
    QMutexLocker lock(&offset().mutex);
    offset().ms = ms;
}

std::optional<QDateTime> ServerTime::now()
{
    QMutexLocker lock(&offset().mutex);
    if (!offset().ms)
        return std::nullopt;
    return pf::Clock::now().addMSecs(*offset().ms);
}

QDateTime ServerTime::sendingMoment()
{
    if (const std::optional<QDateTime> server = now())
        return server->addSecs(-std::chrono::seconds(kDateSlack).count());
    return pf::Clock::now().addSecs(-std::chrono::seconds(kDeviceSlack).count());
}

void ServerTime::forget()
{
    QMutexLocker lock(&offset().mutex);
    offset().ms.reset();
}
