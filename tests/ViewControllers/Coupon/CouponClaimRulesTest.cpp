/*
 * Checks the rules behind claiming a coupon as plain functions, with no page or server. The first
 * two tests walk tables of inputs and expected outcomes: the look of the claim button for a sale
 * phase and picked flag, then the reason why a claim may not use the location. The last one fixes
 * how a coordinate is written as text. The tests share no state, so they can run in any order.
 */
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "ViewControllers/Coupon/CouponClaimButtonRules.h"
#include "ViewControllers/Coupon/CouponClaimRules.h"

#include <gtest/gtest.h>

namespace {

using Rules = CouponClaimButtonRules;
using State = CouponClaimButtonRules::State;
using Status = pf::LocationServices::AuthorizationStatus;

TEST(CouponClaimButtonRulesTest, EachSalePhaseAndThePickedFlagGiveTheirButton)
{
    const QColor grey = skinColor(SkinPalette::b);
    const struct {
        const char *name;
        qint32 remainSeconds;
        // The running, ended and no-sale rows all have a start of 0, so this value alone tells
        // them apart: 120 is a sale still running, 0 one that has ended, and -1 a coupon without a
        // flash sale.
        qint32 remainEndSeconds;
        bool picked;
        // An ended sale expects Normal just as a running one does, so the state alone does not say
        // whether the button can be tapped.
        State state;
        QString title;
        QColor background;
        bool enabled;
    } cases[] = {
        {"no flash sale", 0, -1, false, State::Normal, Rules::ClaimTitle, Rules::ClaimColor, true},
        {"running", 0, 120, false, State::Normal, Rules::ClaimTitle, Rules::ClaimColor, true},
        {"not begun, an end ahead", 5, 300, false, State::Forbid, Rules::ForbidTitle, grey, false},
        {"ended", 0, 0, false, State::Normal, Rules::ClaimTitle, grey, false},
        {"picked wins over not begun", 5, 300, true, State::Picked, Rules::PickedTitle, Rules::PickedColor, true},
        {"picked wins over ended", 0, 0, true, State::Picked, Rules::PickedTitle, Rules::PickedColor, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        JurvanCoupon coupon;
        coupon.remainSeconds = c.remainSeconds;
        coupon.remainEndSeconds = c.remainEndSeconds;
        const Rules::Look look = Rules::lookFor(&coupon, c.picked);
        EXPECT_EQ(look.state, c.state);
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.enabled, c.enabled);
    }
    // Looks are compared whole here, so a new field in Look is covered only if its equality
    // operator includes it.
    EXPECT_EQ(Rules::lookFor(nullptr, false), Rules::normal(false)) << "no coupon yet: the claim, disabled";
}

TEST(CouponClaimRulesTest, OnlyServicesOnAndAlwaysAllowedLetAClaimUseTheLocation)
{
    const struct {
        bool servicesOn;
        Status status;
        QString reason;
    } cases[] = {
        {false, Status::AuthorizedAlways, CouponClaimRules::ServicesOffReason},
        {false, Status::Denied, CouponClaimRules::ServicesOffReason},
        {true, Status::NotDetermined, CouponClaimRules::NotAllowedReason},
        {true, Status::Denied, CouponClaimRules::NotAllowedReason},
        {true, Status::AuthorizedWhenInUse, CouponClaimRules::NotAllowedReason},
        {true, Status::AuthorizedAlways, QString()},
    };
    for (const auto &c : cases) {
        // Both Denied rows print the same trace; the expected reason in the failure shows which
        // one it was.
        SCOPED_TRACE(int(c.status));
        EXPECT_EQ(CouponClaimRules::locationPermissionReason(c.servicesOn, c.status), c.reason);
    }
    // QString treats null and empty as equal, so the table would accept either for the allowed
    // case. This line insists on null.
    EXPECT_TRUE(CouponClaimRules::locationPermissionReason(true, Status::AuthorizedAlways).isNull());
    EXPECT_EQ(CouponClaimRules::locationAlertMessage(CouponClaimRules::ServicesOffReason),
              QStringLiteral("该功能需要用到你的位置，请到【设置-隐私】中开启定位服务"));
}

TEST(CouponClaimRulesTest, TheLocationTextPutsTheLongitudeFirst)
{
    // The latitude goes in first but comes out last. Six decimals are always written, so -70.25
    // becomes -70.250000.
    EXPECT_EQ(CouponClaimRules::locationText(27.318842, 117.003921), QStringLiteral("117.003921,27.318842"));
    EXPECT_EQ(CouponClaimRules::locationText(-33.5, -70.25), QStringLiteral("-70.250000,-33.500000"));
}

} // namespace
