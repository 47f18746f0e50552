#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanCoupon;
class JurvanHeadline;
class JurvanShop;

// A page of a coupon column ("clip/coupons"), read once below the screen: any dictionary that
// holds something and refuses nothing (no "result" or "code" other than 0, `JurvanServiceRefusal`)
// is a page; an error or anything else is none. Each list keeps the server's order and leaves out
// entries that make no record; a missing or unreadable list is empty.
class ClipCouponsReply
{
public:
    struct Page
    {
        QList<std::shared_ptr<JurvanCoupon>> coupons; // "items"
        QList<std::shared_ptr<JurvanShop>> shops;     // "shops" with a shop id
        QList<std::shared_ptr<JurvanHeadline>> headlines;
        QString next; // the cursor as text (a number too); null when it is neither
    };

    ClipCouponsReply() = delete;

    static std::optional<Page> pageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
