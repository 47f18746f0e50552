#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// What a coupon call's reply says. The coupon server sends its "code" as a number or as text, so
// the code is read as text: accepted when it reads "0", refused when another code is present.
class CouponReply
{
public:
    using Block = std::function<void(const CouponReply &answer)>;
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    CouponReply(const QJsonValue &reply, const std::optional<pf::Error> &error);

    // The call's completion that hands the block the reply read.
    static Completion judging(Block block);

    // No error and a "code" that reads "0".
    bool accepted() const;
    // A "code" (not null) that does not read "0", whatever else the reply holds.
    bool refused() const;
    // The server's "message" read as text; null after an error or when there is none.
    QString message() const;

    const QJsonValue &reply() const { return m_reply; }
    const std::optional<pf::Error> &error() const { return m_error; }

private:
    QJsonValue m_reply;
    std::optional<pf::Error> m_error;
};
