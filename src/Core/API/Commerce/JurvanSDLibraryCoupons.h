/*
 * Declares static calls, each of which takes its arguments plus a completion block and returns the
 * operation for one request. No object exists and no state is held between calls, so every call
 * must be given the ids it needs. Calls about a coupon as a whole are keyed by its coupon id,
 * while checking, using and removing a claimed number are keyed by the number itself. A caller
 * therefore keeps the number it gets from claiming, because the coupon id can't stand in for it
 * later.
 */
#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"

#include <QString>

// Coupons a shop issues and the coupon numbers users claim: creating and editing coupons, the
// shop's and the column's coupon lists, claiming a number and using it up (both carry the device
// fingerprint), checking and removing numbers, the user's own numbers and sharing a coupon.
// Replies go to the block unchanged.
class JurvanSDLibraryCoupons : public JurvanSDLibraryCommerceBase
{
public:
    // "status" of a shop's coupon list.
    static inline const QString ShopCouponsValid = QStringLiteral("0");
    // Together with the value above and the one below, this is meant for the status argument of
    // getCouponListWithShopId. Being inline, the strings can be defined in the header and still be
    // one object across all sources that include it.
    static inline const QString ShopCouponsOutdated = QStringLiteral("1");
    static inline const QString ShopCouponsAll = QStringLiteral("-2");

    JurvanSDLibraryCoupons() = delete;

    static OperationPtr getCouponInfoWithCouponId(const QString &couponId, CompletionBlock completion);
    // Any negative count is sent as "-1", unlimited.
    static OperationPtr createCouponWithShopId(const QString &shopId, const QString &title, const QString &imageStr,
                                               const QString &desc, const QString &fromDate, const QString &toDate,
                                               const QString &startTime, qint32 totalCount,
                                               CompletionBlock completion);
    // The overload without a start time. The six texts of the longer form share one type, so
    // swapped arguments still compile and their order needs care at the call.
    static OperationPtr createCouponWithShopId(const QString &shopId, const QString &title, const QString &imageStr,
                                               const QString &desc, const QString &fromDate, const QString &toDate,
                                               qint32 totalCount, CompletionBlock completion);
    // Takes the same seven content values as creating, in the same order, with the coupon id in
    // place of the shop id.
    static OperationPtr updateCouponWithCouponId(const QString &couponId, const QString &title,
                                                 const QString &imageStr, const QString &desc, const QString &fromDate,
                                                 const QString &toDate, const QString &startTime, qint32 totalCount,
                                                 CompletionBlock completion);
    static OperationPtr updateCouponWithCouponId(const QString &couponId, const QString &title,
                                                 const QString &imageStr, const QString &desc, const QString &fromDate,
                                                 const QString &toDate, qint32 totalCount, CompletionBlock completion);
    // One on/off setting of the coupon, such as "notify".
    static OperationPtr updateCouponWithCouponId(const QString &couponId, const QString &paramName, bool paramValue,
                                                 CompletionBlock completion);
    static OperationPtr removeCouponWithCouponId(const QString &couponId, CompletionBlock completion);

    // The general form, where the caller picks the status. The three calls below take no status
    // because their names fix it.
    static OperationPtr getCouponListWithShopId(const QString &shopId, const QString &status,
                                                CompletionBlock completion);
    static OperationPtr getValidCouponsWithShopId(const QString &shopId, CompletionBlock completion);
    static OperationPtr getOutdatedCouponsWithShopId(const QString &shopId, CompletionBlock completion);
    static OperationPtr getAllCouponsWithShopId(const QString &shopId, CompletionBlock completion);

    // Claims by coupon id alone; the overload below adds the location text.
    static OperationPtr getCouponNumberWithCouponId(const QString &couponId, CompletionBlock completion);
    // "lbs" is the location text, sent only when it has a character.
    static OperationPtr getCouponNumberWithCouponId(const QString &couponId, const QString &location,
                                                    CompletionBlock completion);
    // The offset is text while the size is a number, as in getClipCouponsWithClipId.
    static OperationPtr getCouponUsersWithCouponId(const QString &couponId, const QString &offset, qint32 size,
                                                   CompletionBlock completion);
    static OperationPtr checkCouponNumber(const QString &num, CompletionBlock completion);
    static OperationPtr useCouponNumber(const QString &num, CompletionBlock completion);
    static OperationPtr removeCouponNumber(const QString &num, CompletionBlock completion);

    // This call and the two after it take no user id and differ by the state of the numbers
    // listed.
    static OperationPtr getMyValidCouponNumbersWithOffset(const QString &offset, CompletionBlock completion);
    static OperationPtr getMyUsedCouponNumbersWithOffset(const QString &offset, CompletionBlock completion);
    static OperationPtr getMyOutdatedCouponNumbersWithOffset(const QString &offset, CompletionBlock completion);

    static OperationPtr getClipCouponsWithClipId(const QString &clipId, const QString &tagId, const QString &offset,
                                                 qint32 size, CompletionBlock completion);
    static OperationPtr shareCoupon(const QString &couponId, const QString &itemId, const QString &shareTargets,
                                    const QString &text, const QString &imageId, CompletionBlock completion);

private:
    // Works on the caller's map through a reference, so the id of the shop or coupon can sit
    // beside the content. Its seven values match the long create and update calls; a new content
    // field has to be added in all three places.
    static void setCouponContent(QVariantMap &parameters, const QString &title, const QString &imageStr,
                                 const QString &desc, const QString &fromDate, const QString &toDate,
                                 const QString &startTime, qint32 totalCount);
    // Takes the offset and block of the three public calls for the user's own numbers, plus the
    // status that tells them apart.
    static OperationPtr getMyCouponNumbers(const QString &status, const QString &offset, CompletionBlock completion);
};
