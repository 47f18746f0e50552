#pragma once

#include "ViewControllers/Coupon/JurvanCouponBaseViewController.h"

#include <QString>

#include <memory>

class JurvanCoupon;

// Shows a checked coupon number and its coupon with the row "确认使用", which uses the number
// on the server (one request at a time). What follows a successful use is the variant's.
class CouponNumberConfirmViewController : public JurvanCouponBaseViewController
{
    Q_OBJECT

public:
    static inline const QString ConfirmText = QStringLiteral("确认使用");
    static inline const QString DidConfirmNotification =
        QStringLiteral("JurvanCBConfirmViewControllerDidConfirmNotification");

    explicit CouponNumberConfirmViewController(QObject *parent = nullptr);
    explicit CouponNumberConfirmViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);

    void confirmTapped();
    void useCouponNumber(const QString &number);

protected:
    void loadNavigationRightButton() override {}
    void loadScrollSubviews() override;
    // The used coupon from the reply, and the number that was sent. The base tells the coupon
    // pages by notification.
    virtual void couponNumberUsed(const std::shared_ptr<JurvanCoupon> &coupon, const QString &sentNumber);
    void loadCouponContent(qreal topGap);

private:
    bool m_using = false;
};
