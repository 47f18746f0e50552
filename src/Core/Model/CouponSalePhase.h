#pragma once

#include <QString>
#include <QtGlobal>

class JurvanCoupon;

// Where a coupon's flash sale stands. Every coupon view reads it here, so a badge, a claim
// button and a countdown never disagree about the same seconds.
class CouponSalePhase
{
public:
    enum Phase {
        NotBegun, // seconds until the start are 1 or more
        Running,  // begun, seconds until the end are 1 or more
        Ended,    // begun, no seconds left until the end
        NoSale,   // the coupon is no flash sale (no end was sent)
    };

    static Phase of(qint32 remainSeconds, qint32 remainEndSeconds);
    static Phase of(const JurvanCoupon &coupon);

    // The list badge of a phase; empty for a coupon that is no flash sale.
    static QString badgeImageName(Phase phase);
    // "免费领取" turns grey once the sale has ended (by the end seconds alone: a start still
    // ahead does not make an ended sale red again).
    static bool isClaimTextGrey(const JurvanCoupon &coupon);
};
