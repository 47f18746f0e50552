#pragma once

#include <functional>
#include <memory>

class JurvanArticle;
class JurvanCoupon;

// Coupon toasts: the pushed-coupon card until the user taps its detail button or its close
// button. The detail-click callback runs only for the detail button, after the toast has gone;
// the completion runs after it in both cases.
class JurvanToastCouponToast
{
public:
    using DetailClickBlock = std::function<void(const std::shared_ptr<JurvanCoupon> &coupon)>;
    using Completion = std::function<void()>;

    JurvanToastCouponToast() = delete;

    static void showAlertedToastWithCoupon(const std::shared_ptr<JurvanCoupon> &coupon, double duration,
                                           unsigned animationType, const DetailClickBlock &detailClickBlock,
                                           const Completion &completion = {});
    // Endless, bouncing.
    static void showAlertedToastWithCoupon(const std::shared_ptr<JurvanCoupon> &coupon,
                                           const DetailClickBlock &detailClickBlock, const Completion &completion = {});
    // A coupon made of the article: its pictures, title and content, without dates.
    static void showAlertedToastWithCouponArticle(const std::shared_ptr<JurvanArticle> &article,
                                                  const DetailClickBlock &detailClickBlock,
                                                  const Completion &completion = {});
    static std::shared_ptr<JurvanCoupon> couponWithArticle(const JurvanArticle *article);
};
