#pragma once

#include "Platform/UI/Images/Image.h"

class JurvanCoupon;

// The QR code a holder shows to redeem a coupon: its "coupon://" content (what the scanner
// recognises), 240 points wide. Kept beside the QR generator so that the coupon record stays
// free of drawing. GUI thread.
class JurvanCouponQRCode
{
public:
    static constexpr int Dimension = 240;

    JurvanCouponQRCode() = delete;

    // Null when the coupon has neither a QR text nor a number.
    static pf::Image qrImageOfCouponNumber(const JurvanCoupon &coupon);
};
