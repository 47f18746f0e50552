/*
 * Turns a share target and its content into a plan: one step with its settings, carrying nothing
 * out itself. Only the QR code and friend targets look at the content.
 */
#include "ViewControllers/Shared/Share/ShareTargetRules.h"

#include "ViewControllers/Shared/Share/ShareContent.h"

namespace {

ShareTargetRules::Plan shareVendorPlan(int vendorId, const char *question)
{
    return {ShareTargetRules::Step::VendorCompose, -1, vendorId, QString::fromUtf8(question)};
}

} // namespace

ShareTargetRules::Plan ShareTargetRules::planFor(ShareTarget target, const ShareContent &content)
{
    switch (target) {
    case ShareTarget::SMS: return {Step::TextMessage};
    case ShareTarget::Email: return {Step::Mail};
    case ShareTarget::Wechat: return {Step::Chat, kChatScene};
    case ShareTarget::Roll: return {Step::Chat, kMomentsScene};
    case ShareTarget::QQ: return {Step::QQ};
    case ShareTarget::Weibo: return shareVendorPlan(kSinaWeibo, "您没有登录新浪微博，是否现在登录？");
    case ShareTarget::QQWeibo: return shareVendorPlan(kTencentWeibo, "您没有登录腾讯微博，是否现在登录？");
    case ShareTarget::Renren: return shareVendorPlan(kRenren, "您没有登录人人网，是否现在登录？");
    // An empty image id gives a default Plan, whose step is None, so the caller can tell there is
    // nothing to run. The friend target does the same for an empty discount code.
    case ShareTarget::QRCode: return content.qrCodeImageId.isEmpty() ? Plan() : Plan{Step::QRCode};
    case ShareTarget::Friend: return content.discountCode.isEmpty() ? Plan() : Plan{Step::DiscountCode};
    }
    return {};
}
