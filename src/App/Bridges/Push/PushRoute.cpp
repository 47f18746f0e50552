#include "App/Bridges/Push/PushRoute.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

namespace {

using RouteKind = PushRoute::Kind;

PushRoute to(RouteKind kind, const QString &argument = QString())
{
    return {kind, argument, QString(), QString()};
}

PushRoute nowhere(const QString &reason)
{
    return {RouteKind::Nowhere, QString(), QString(), reason};
}

// Text or number; null for anything else and for an empty text.
QString textField(const QJsonObject &payload, const char *key)
{
    const QString text = JurvanAPIUtil::stringOrNilOfData(payload.value(QLatin1String(key)));
    return text.isEmpty() ? QString() : text;
}

PushRoute orderRoute(const QJsonObject &payload, RouteKind kind)
{
    const QString orderId = textField(payload, "oid");
    return orderId.isNull() ? nowhere(QStringLiteral("an order push without \"oid\"")) : to(kind, orderId);
}

PushRoute couponRoute(const QJsonObject &payload, bool opened)
{
    if (opened)
        return to(RouteKind::CouponsList);
    const QString articleId = textField(payload, "aid");
    const QString couponNumber = textField(payload, "qmid");
    if (articleId.isNull() || couponNumber.isNull())
        return nowhere(QStringLiteral("a coupon push without \"aid\" or \"qmid\""));
    return {RouteKind::CouponCard, articleId, couponNumber, QString()};
}

PushRoute conversationRoute(const QJsonObject &payload)
{
    const QString taskId = textField(payload, "taskid");
    const QString columnId = textField(payload, "qmid");
    if (!taskId.isNull())
        return columnId == PushRoute::ConversationsColumnId ? to(RouteKind::ShowTask, taskId) : to(RouteKind::PublicList);
    if (columnId == PushRoute::UserMessagesColumnId)
        return to(RouteKind::UserHome);
    return nowhere(QStringLiteral("a push of no known kind"));
}

} // namespace

PushRoute PushRoute::forPayload(const QJsonObject &payload, PushServiceDelegate::Arrival arrival)
{
    const bool opened = arrival != PushServiceDelegate::Arrival::Foreground;
    const QString type = textField(payload, "type");
    if (type == QString::number(CouponType))
        return couponRoute(payload, opened);
    // Announced (sound, vibration) and left where it is: nothing to report.
    if (!opened)
        return to(RouteKind::Nowhere);
    if (type == QString::number(PlacedOrderType))
        return orderRoute(payload, RouteKind::PlacedOrder);
    if (type == QString::number(ReceivedOrderType))
        return orderRoute(payload, RouteKind::ReceivedOrder);
    const QString articleId = textField(payload, "aid");
    if (!articleId.isNull() && articleId != QLatin1String("0"))
        return to(RouteKind::Article, articleId);
    return conversationRoute(payload);
}
