#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Coupon/CouponClaimDetailViewController.h"

// The coupon page opened from a shop's coupon list: the shop page lies below, so there is no shop
// card; a coupon without a flash sale has no gap where the countdown would be, and a reply that
// says the coupon has expired is announced instead of shown. A claim opens the coupon number's
// page without a shop.
class CouponDetailViewController : public CouponClaimDetailViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr coupon READ couponRecord WRITE setCouponRecord)

public:
    static inline const QString CouponNumberPageClassName = QStringLiteral("CouponNumberQRCodeViewController");

    explicit CouponDetailViewController(QObject *parent = nullptr);
    // initWithCoupon:
    explicit CouponDetailViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);

    pf::CodingPtr couponRecord() const;
    void setCouponRecord(const pf::CodingPtr &record);

protected:
    bool keepsSpacerWithoutSale() const override { return false; }
    bool refusesExpiredReply() const override { return true; }
    void pushCouponNumberPage(const std::shared_ptr<JurvanCoupon> &couponNumber) override;
};
