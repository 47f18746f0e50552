#include "ViewControllers/Feed/FeedNetworkErrorEvent.h"

#include "Core/API/Transport/WelmURLError.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/Error.h"

#include <QUrl>

namespace {

const QString eventId = QStringLiteral("network_error");

} // namespace

QMap<QString, QString> FeedNetworkErrorEvent::attributes(const pf::Error &error)
{
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("statusCode"),
                      QString::number(error.userInfo().value(WelmURLError::StatusCodeKey).toLongLong()));
    const QString url = error.userInfo().value(WelmURLError::URLKey).toString();
    if (!url.isEmpty())
        attributes.insert(QStringLiteral("url"), url);
    return attributes;
}

void FeedNetworkErrorEvent::send(const pf::Error &error)
{
    QMap<QString, QString> known = attributes(error);
    pf::BackgroundQueue::run([known]() mutable {
        const QString host = QUrl(known.value(QStringLiteral("url"))).host();
        const QString ip = host.isEmpty() ? QString() : UtilHelper::ipFromDomain(host);
        if (!ip.isEmpty())
            known.insert(QStringLiteral("ip"), ip);
        JurvanTrace::event(eventId, known);
    });
}
