/*
 * Runs the share rules over a table of ten targets, twice each: with content that has just a link
 * and a picture, and with the same content plus a QR picture and a discount code. Plans are
 * compared whole, so a row pins the step together with the scene, the vendor and the login
 * question.
 */
#include "ViewControllers/Shared/Share/ShareContent.h"
#include "ViewControllers/Shared/Share/ShareTargetRules.h"

#include <gtest/gtest.h>

namespace {

using Step = ShareTargetRules::Step;
using Plan = ShareTargetRules::Plan;

// Every target, with content that lacks the QR picture and the discount code and with content
// that has them: the step, the WeChat scene and the vendor with its login question.
TEST(ShareTargetRulesTest, EachTargetHasItsStepAndOnlyTheQRCodeAndFriendNeedTheirContent)
{
    ShareContent bare;
    bare.link = QStringLiteral("http://yunxi.example/a");
    bare.imageId = QStringLiteral("picture");
    ShareContent full = bare;
    full.qrCodeImageId = QStringLiteral("qr");
    full.discountCode = QStringLiteral("YX8006");

    // A default plan is what QRCode and Friend give when the content lacks what they need.
    const Plan none;
    // Fields left out of a row keep the defaults of Plan, so {Step::Chat, 0} also checks that no
    // vendor or question was filled in. The vendor rows spell out scene -1 to reach the fields
    // after it.
    const struct {
        ShareTarget target;
        Plan withBare;
        Plan withFull;
    } cases[] = {
        {ShareTarget::SMS, {Step::TextMessage}, {Step::TextMessage}},
        {ShareTarget::Email, {Step::Mail}, {Step::Mail}},
        {ShareTarget::Wechat, {Step::Chat, 0}, {Step::Chat, 0}},
        {ShareTarget::Roll, {Step::Chat, 1}, {Step::Chat, 1}},
        {ShareTarget::QQ, {Step::QQ}, {Step::QQ}},
        {ShareTarget::Weibo,
         {Step::VendorCompose, -1, 11, QStringLiteral("您没有登录新浪微博，是否现在登录？")},
         {Step::VendorCompose, -1, 11, QStringLiteral("您没有登录新浪微博，是否现在登录？")}},
        {ShareTarget::QQWeibo,
         {Step::VendorCompose, -1, 12, QStringLiteral("您没有登录腾讯微博，是否现在登录？")},
         {Step::VendorCompose, -1, 12, QStringLiteral("您没有登录腾讯微博，是否现在登录？")}},
        {ShareTarget::Renren,
         {Step::VendorCompose, -1, 14, QStringLiteral("您没有登录人人网，是否现在登录？")},
         {Step::VendorCompose, -1, 14, QStringLiteral("您没有登录人人网，是否现在登录？")}},
        {ShareTarget::QRCode, none, {Step::QRCode}},
        {ShareTarget::Friend, none, {Step::DiscountCode}},
    };
    for (const auto &c : cases) {
        // Adds the target's number to a failure, as all rows fail on the same two lines.
        SCOPED_TRACE(static_cast<int>(c.target));
        EXPECT_EQ(ShareTargetRules::planFor(c.target, bare), c.withBare);
        EXPECT_EQ(ShareTargetRules::planFor(c.target, full), c.withFull);
    }
}

} // namespace
