#include "Core/API/Transport/ServerTime.h"

#include "Platform/Foundation/Clock.h"

#include <QLocale>
#include <QTimeZone>
#include <QMutex>

namespace {

struct Offset {
    QMutex mutex;
    std::optional<qint64> ms; // server minus device
    QByteArray field;         // the field it was taken from
    qint64 takenAtMs = 0;     // device time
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
    const qint64 nowMs = pf::Clock::now().toMSecsSinceEpoch();
    {
        // The field changes once a second: the replies of a burst tell nothing new.
        QMutexLocker lock(&offset().mutex);
        if (field.isEmpty() || (field == offset().field && nowMs - offset().takenAtMs < 1000))
            return;
    }
    const std::optional<QDateTime> date = parsedHttpDate(field);
    if (!date)
        return;
    QMutexLocker lock(&offset().mutex);
    offset().ms = date->toMSecsSinceEpoch() - nowMs;
    offset().field = field;
    offset().takenAtMs = nowMs;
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
    offset().field.clear();
}
