#pragma once

#include "Vendors/Push/PushServiceDelegate.h"

#include <QJsonObject>
#include <QString>

// Where a push notification leads, read from its payload. The payload's keys (each a text or a
// number): "aid" the article id ("" or "0" for none), "taskid" a conversation task, "qmid" a
// pseudo-column id ("1005" the conversations, "1013" the user's messages) or, in a coupon push,
// the coupon number, "type" 7 (an order the user placed), 8 (an order the user's shop received)
// or 9 (a coupon), "oid" the order id of types 7 and 8.
//
// A notification the user opened goes where it points; one that arrives while the application is
// in use only announces itself, except a coupon, which shows its coupon card. Anything else (a
// missing or mistyped key, an unknown kind) leads nowhere, with the reason.
struct PushRoute
{
    enum class Kind {
        Nowhere,
        Article,        // argument: article id
        PlacedOrder,    // argument: order id
        ReceivedOrder,  // argument: order id
        CouponCard,     // argument: the announced article's id; couponNumber
        CouponsList,
        ShowTask,       // argument: task id
        PublicList,
        UserHome,
    };

    static inline const QString ConversationsColumnId = QStringLiteral("1005");
    static inline const QString UserMessagesColumnId = QStringLiteral("1013");
    static constexpr int PlacedOrderType = 7;
    static constexpr int ReceivedOrderType = 8;
    static constexpr int CouponType = 9;

    Kind kind = Kind::Nowhere;
    QString argument;
    QString couponNumber;
    // Why a payload leads nowhere (empty for one that only announces itself); never a payload
    // value.
    QString reason;

    static PushRoute forPayload(const QJsonObject &payload, PushServiceDelegate::Arrival arrival);
};
