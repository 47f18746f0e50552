/*
 * Builds the two route links from a destination. Both collect key and value pairs in order and let
 * encodedQuery join them.
 */
#include "ViewControllers/ServiceProvider/SPNavigationLinks.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace {

using QueryItems = QList<QPair<QString, QString>>;

QByteArray encodedQuery(const QueryItems &items)
{
    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        // Key and value are encoded apart and joined afterwards, so only the separators added here
        // stay bare: a name "A&B" becomes "A%26B".
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return query;
}

} // namespace

QUrl SPNavigationLinks::applicationLink(const QString &displayName, const QString &backScheme,
                                        const Destination &destination)
{
    const QueryItems items{{QStringLiteral("sourceApplication"), displayName},
                           {QStringLiteral("backScheme"), backScheme},
                           {QStringLiteral("lat"), destination.lat},
                           {QStringLiteral("lon"), destination.lng},
                           {QStringLiteral("dev"), QStringLiteral("0")},
                           {QStringLiteral("style"), QStringLiteral("2")}};
    // The query is already encoded, so the link is parsed as encoded text; strict mode gives an
    // invalid URL rather than a repaired one.
    return QUrl::fromEncoded(ApplicationScheme.toLatin1() + "://navi?" + encodedQuery(items), QUrl::StrictMode);
}

QUrl SPNavigationLinks::webRouteLink(const std::optional<MapPoint> &from, const Destination &destination)
{
    QueryItems items;
    // Fixed notation: a latitude of 1.5 is written "1.500000", without an exponent.
    if (from)
        items.append({QStringLiteral("from"), QStringLiteral("%1,%2").arg(from->latitude, 0, 'f', 6).arg(from->longitude, 0, 'f', 6)});
    // One arg call with three strings fills the places in a single pass, so a "%1" inside the name
    // stays text.
    items.append({QStringLiteral("to"), QStringLiteral("%1,%2(%3)").arg(destination.lat, destination.lng, destination.name)});
    items.append({QStringLiteral("type"), QStringLiteral("0")});
    items.append({QStringLiteral("opt"), QStringLiteral("1")});
    items.append({QStringLiteral("dev"), QStringLiteral("0")});
    return QUrl::fromEncoded(WebRoutePage.toLatin1() + '?' + encodedQuery(items), QUrl::StrictMode);
}
