#include "UICommon/Toasts/JurvanToastCouponToast.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "UICommon/Toasts/JurvanCouponToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastView.h"

void JurvanToastCouponToast::showAlertedToastWithCoupon(const std::shared_ptr<JurvanCoupon> &coupon, double duration,
                                                        unsigned animationType,
                                                        const DetailClickBlock &detailClickBlock,
                                                        const Completion &completion)
{
    auto detailChosen = std::make_shared<bool>(false);
    auto *card = new JurvanCouponToastView(
        [detailChosen](JurvanCouponToastView *) {
            *detailChosen = true;
            JurvanToast::sharedInstance().dismissAll();
        },
        [](JurvanCouponToastView *) { JurvanToast::sharedInstance().dismissAll(); });
    card->setDuration(duration);
    card->setAnimationType(animationType);
    card->setDismissedBlock([detailChosen, coupon, detailClickBlock, completion] {
        if (*detailChosen && detailClickBlock)
            detailClickBlock(coupon);
        if (completion)
            completion();
    });
    card->setCoupon(coupon);
    JurvanToast::sharedInstance().showWithToastView(card);
}

void JurvanToastCouponToast::showAlertedToastWithCoupon(const std::shared_ptr<JurvanCoupon> &coupon,
                                                        const DetailClickBlock &detailClickBlock,
                                                        const Completion &completion)
{
    showAlertedToastWithCoupon(coupon, JurvanToastView::kEndlessDuration, JurvanToastView::kAnimationTypeBounce,
                               detailClickBlock, completion);
}

void JurvanToastCouponToast::showAlertedToastWithCouponArticle(const std::shared_ptr<JurvanArticle> &article,
                                                               const DetailClickBlock &detailClickBlock,
                                                               const Completion &completion)
{
    showAlertedToastWithCoupon(couponWithArticle(article.get()), detailClickBlock, completion);
}

std::shared_ptr<JurvanCoupon> JurvanToastCouponToast::couponWithArticle(const JurvanArticle *article)
{
    auto coupon = std::make_shared<JurvanCoupon>();
    if (!article)
        return coupon;
    for (const QString &imageId : article->imageIds.value_or(QStringList())) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = imageId;
        coupon->images.append(image);
    }
    coupon->title = article->title;
    coupon->setDesc(article->content);
    return coupon;
}
