#pragma once

#include <limits>

#include <QtGlobal>

// The states of a claimed coupon (JurvanCoupon::status): the server's numbers, and the one the
// client gives a copy whose last day is over while the server still says unused.
enum class CouponStatus : qint64 {
    Unused = 0,
    Used = 1,
    Expired = 2,
    PastLastDay = std::numeric_limits<qint64>::max(),
};
