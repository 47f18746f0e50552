#pragma once

#include <QColor>
#include <QString>

class JurvanCoupon;

// What the claim bar's button offers for a coupon: the coupon the user holds, a sale that has not
// begun, or the claim, which a finished sale (or no coupon yet) leaves disabled. Picked wins.
class CouponClaimButtonRules
{
public:
    enum class State { Normal, Forbid, Picked };

    struct Look
    {
        State state = State::Normal;
        QString title;
        QColor background;
        bool enabled = false;

        bool operator==(const Look &other) const = default;
    };

    static inline const QString ClaimTitle = QStringLiteral("立即领取");
    static inline const QString ForbidTitle = QStringLiteral("即将开抢");
    static inline const QString PickedTitle = QStringLiteral("查看优惠券");
    static inline const QColor ClaimColor = QColor(0xFF, 0x3A, 0x2F);
    static inline const QColor PickedColor = QColor(0x2E, 0xCC, 0x71);

    CouponClaimButtonRules() = delete;

    static Look lookFor(const JurvanCoupon *coupon, bool picked);
    static Look normal(bool enabled);
    static Look forbid();
    static Look picked();
};
