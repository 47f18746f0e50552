#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"

namespace {

const QString couponIdKey = QStringLiteral("couponId");
const QString numKey = QStringLiteral("num");

} // namespace

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getCouponInfoWithCouponId(const QString &couponId,
                                                                                       CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("coupon/info"), QStringLiteral("id"), couponId, std::move(completion));
}

void JurvanSDLibraryCoupons::setCouponContent(QVariantMap &parameters, const QString &title, const QString &imageStr,
                                              const QString &desc, const QString &fromDate, const QString &toDate,
                                              const QString &startTime, qint32 totalCount)
{
    parameters.insert(FacadeParameters::withoutNil({{QStringLiteral("title"), title},
                                                    {QStringLiteral("images"), imageStr},
                                                    {QStringLiteral("desc"), desc},
                                                    {QStringLiteral("from"), fromDate},
                                                    {QStringLiteral("to"), toDate},
                                                    {QStringLiteral("startTime"), startTime}}));
    // Any negative count means an unlimited issue.
    parameters.insert(QStringLiteral("total"), QString::number(totalCount < 0 ? -1 : totalCount));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::createCouponWithShopId(
    const QString &shopId, const QString &title, const QString &imageStr, const QString &desc,
    const QString &fromDate, const QString &toDate, const QString &startTime, qint32 totalCount,
    CompletionBlock completion)
{
    if (shopId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{QStringLiteral("itemId"), shopId}};
    setCouponContent(parameters, title, imageStr, desc, fromDate, toDate, startTime, totalCount);
    return client().POSTOperationOfPath(QStringLiteral("coupon/add"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::createCouponWithShopId(
    const QString &shopId, const QString &title, const QString &imageStr, const QString &desc,
    const QString &fromDate, const QString &toDate, qint32 totalCount, CompletionBlock completion)
{
    return createCouponWithShopId(shopId, title, imageStr, desc, fromDate, toDate, QString(), totalCount,
                                  std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::updateCouponWithCouponId(
    const QString &couponId, const QString &title, const QString &imageStr, const QString &desc,
    const QString &fromDate, const QString &toDate, const QString &startTime, qint32 totalCount,
    CompletionBlock completion)
{
    if (couponId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{couponIdKey, couponId}};
    setCouponContent(parameters, title, imageStr, desc, fromDate, toDate, startTime, totalCount);
    return client().POSTOperationOfPath(QStringLiteral("coupon/edit"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::updateCouponWithCouponId(
    const QString &couponId, const QString &title, const QString &imageStr, const QString &desc,
    const QString &fromDate, const QString &toDate, qint32 totalCount, CompletionBlock completion)
{
    return updateCouponWithCouponId(couponId, title, imageStr, desc, fromDate, toDate, QString(), totalCount,
                                    std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::updateCouponWithCouponId(const QString &couponId,
                                                                                      const QString &paramName,
                                                                                      bool paramValue,
                                                                                      CompletionBlock completion)
{
    QVariantMap parameters =
        FacadeParameters::withoutNil({{couponIdKey, couponId}, {QStringLiteral("name"), paramName}});
    JurvanRequestParameters::setFlag(parameters, paramValue, QStringLiteral("val"));
    return client().GETOperationOfPathSentOnce(QStringLiteral("coupon/updateParam"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::removeCouponWithCouponId(const QString &couponId,
                                                                                      CompletionBlock completion)
{
    return changeWithRequired(QStringLiteral("coupon/remove"), couponIdKey, couponId, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getCouponListWithShopId(const QString &shopId,
                                                                                     const QString &status,
                                                                                     CompletionBlock completion)
{
    const QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("itemId"), shopId}, {StatusKey, status}});
    return client().GETOperationOfPath(QStringLiteral("coupon/shop"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getValidCouponsWithShopId(const QString &shopId,
                                                                                       CompletionBlock completion)
{
    return getCouponListWithShopId(shopId, ShopCouponsValid, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getOutdatedCouponsWithShopId(const QString &shopId,
                                                                                          CompletionBlock completion)
{
    return getCouponListWithShopId(shopId, ShopCouponsOutdated, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getAllCouponsWithShopId(const QString &shopId,
                                                                                     CompletionBlock completion)
{
    return getCouponListWithShopId(shopId, ShopCouponsAll, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getCouponNumberWithCouponId(const QString &couponId,
                                                                                         CompletionBlock completion)
{
    return getCouponNumberWithCouponId(couponId, QString(), std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getCouponNumberWithCouponId(const QString &couponId,
                                                                                         const QString &location,
                                                                                         CompletionBlock completion)
{
    if (couponId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{couponIdKey, couponId}};
    if (!location.isEmpty())
        parameters.insert(QStringLiteral("lbs"), location);
    return client().SECPOSTOperationOfPath(QStringLiteral("coupon/get"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getCouponUsersWithCouponId(const QString &couponId,
                                                                                        const QString &offset,
                                                                                        qint32 size,
                                                                                        CompletionBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil({{couponIdKey, couponId}});
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("coupon/users"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::checkCouponNumber(const QString &num,
                                                                               CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("coupon/inst"), numKey, num, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::useCouponNumber(const QString &num,
                                                                             CompletionBlock completion)
{
    return secPostWithRequired(QStringLiteral("coupon/use"), numKey, num, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::removeCouponNumber(const QString &num,
                                                                                CompletionBlock completion)
{
    return changeWithRequired(QStringLiteral("coupon/removeInst"), numKey, num, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getMyCouponNumbers(const QString &status,
                                                                                const QString &offset,
                                                                                CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{StatusKey, status}, {OffsetKey, offset}});
    return client().GETOperationOfPath(QStringLiteral("coupon/my"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getMyValidCouponNumbersWithOffset(
    const QString &offset, CompletionBlock completion)
{
    return getMyCouponNumbers(QStringLiteral("0"), offset, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getMyUsedCouponNumbersWithOffset(
    const QString &offset, CompletionBlock completion)
{
    return getMyCouponNumbers(QStringLiteral("1"), offset, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getMyOutdatedCouponNumbersWithOffset(
    const QString &offset, CompletionBlock completion)
{
    return getMyCouponNumbers(QStringLiteral("2"), offset, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::getClipCouponsWithClipId(const QString &clipId,
                                                                                      const QString &tagId,
                                                                                      const QString &offset,
                                                                                      qint32 size,
                                                                                      CompletionBlock completion)
{
    QVariantMap parameters =
        FacadeParameters::withoutNil({{QStringLiteral("clipId"), clipId}, {QStringLiteral("tagId"), tagId}});
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("coupon/clip"), parameters, std::move(completion));
}

JurvanSDLibraryCoupons::OperationPtr JurvanSDLibraryCoupons::shareCoupon(const QString &couponId,
                                                                         const QString &itemId,
                                                                         const QString &shareTargets,
                                                                         const QString &text, const QString &imageId,
                                                                         CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{couponIdKey, couponId},
                                                                 {QStringLiteral("itemId"), itemId},
                                                                 {QStringLiteral("target"), shareTargets},
                                                                 {QStringLiteral("text"), text},
                                                                 {QStringLiteral("imageId"), imageId},
                                                                 {QStringLiteral("type"), QStringLiteral("3")}});
    return client().POSTOperationOfPath(QStringLiteral("share/article"), parameters, std::move(completion));
}
