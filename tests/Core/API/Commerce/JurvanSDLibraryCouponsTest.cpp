/*
 * Covers the coupon and shop membership calls of JurvanSDLibrary in two ways. A table pairs calls
 * with the HTTP method, path and parameters they must send, and the shared CommerceRequestTest
 * runs once per row. The fixture tests then make real calls to the local server and read the
 * replies through JurvanCoupon. Where the answer depends on who asks, a test signs in first, and
 * the session lasts until the next sign-in.
 */
#include "CommerceApiTest.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanUser.h"

using namespace commerceapitest;
using Coupons = JurvanSDLibrary;
using Block = JurvanSDLibraryBase::CompletionBlock;

namespace {

// Parameters shared by the create and update rows, to which with() joins each row's own. In the
// rows below a negative total goes out as "-1" (so -5 becomes -1) while 0 stays "0". A null
// QString drops its parameter, whereas an empty one is sent, as with the offset of MyUsed. The
// location of a claim is the exception: an empty lbs is left out too.
const Parameters couponContent{{"title", "满五十减八"}, {"images", "c.1;c.2"}, {"desc", "到店使用"}, {"from", "2024-07-01"}, {"to", "2024-07-31"}};

// clang-format off
const CommerceRequestCase couponRequests[] = {
    {"Info", [](Block b) { return Coupons::getCouponInfoWithCouponId("9001", b); }, "GET", "/api/coupon/info", {{"id", "9001"}}},
    {"CreateUnlimitedFlashSale", [](Block b) { return Coupons::createCouponWithShopId("6003", "满五十减八", "c.1;c.2", "到店使用", "2024-07-01", "2024-07-31", "2024-07-01 10:00", -5, b); },
     "POST", "/api/coupon/add", with(couponContent, {{"itemId", "6003"}, {"startTime", "2024-07-01 10:00"}, {"total", "-1"}})},
    {"CreateNoneIssued", [](Block b) { return Coupons::createCouponWithShopId("6003", "满五十减八", "c.1;c.2", "到店使用", "2024-07-01", "2024-07-31", 0, b); },
     "POST", "/api/coupon/add", with(couponContent, {{"itemId", "6003"}, {"total", "0"}})},
    {"CreateLeavesOutNils", [](Block b) { return Coupons::createCouponWithShopId("6003", "满五十减八", QString(), QString(), QString(), QString(), 100, b); },
     "POST", "/api/coupon/add", {{"itemId", "6003"}, {"title", "满五十减八"}, {"total", "100"}}},
    {"Update", [](Block b) { return Coupons::updateCouponWithCouponId("9003", "满五十减八", "c.1;c.2", "到店使用", "2024-07-01", "2024-07-31", "2024-07-02 09:30", 30, b); },
     "POST", "/api/coupon/edit", with(couponContent, {{"couponId", "9003"}, {"startTime", "2024-07-02 09:30"}, {"total", "30"}})},
    {"UpdateWithoutStart", [](Block b) { return Coupons::updateCouponWithCouponId("9003", "满五十减八", "c.1;c.2", "到店使用", "2024-07-01", "2024-07-31", -1, b); },
     "POST", "/api/coupon/edit", with(couponContent, {{"couponId", "9003"}, {"total", "-1"}})},
    {"SwitchOn", [](Block b) { return Coupons::updateCouponWithCouponId("9003", "notify", true, b); }, "GET", "/api/coupon/updateParam", {{"couponId", "9003"}, {"name", "notify"}, {"val", "1"}}},
    {"SwitchOff", [](Block b) { return Coupons::updateCouponWithCouponId("9003", "notify", false, b); }, "GET", "/api/coupon/updateParam", {{"couponId", "9003"}, {"name", "notify"}, {"val", "0"}}},
    {"Remove", [](Block b) { return Coupons::removeCouponWithCouponId("9003", b); }, "GET", "/api/coupon/remove", {{"couponId", "9003"}}},
    {"ShopListByStatus", [](Block b) { return Coupons::getCouponListWithShopId("6003", "1", b); }, "GET", "/api/coupon/shop", {{"itemId", "6003"}, {"status", "1"}}},
    {"ShopValid", [](Block b) { return Coupons::getValidCouponsWithShopId("6003", b); }, "GET", "/api/coupon/shop", {{"itemId", "6003"}, {"status", "0"}}},
    {"ShopOutdated", [](Block b) { return Coupons::getOutdatedCouponsWithShopId("6003", b); }, "GET", "/api/coupon/shop", {{"itemId", "6003"}, {"status", "1"}}},
    {"ShopAll", [](Block b) { return Coupons::getAllCouponsWithShopId(QString(), b); }, "GET", "/api/coupon/shop", {{"status", "-2"}}},
    {"Claim", [](Block b) { return Coupons::getCouponNumberWithCouponId("9003", b); }, "POST", "/api/coupon/get", {{"couponId", "9003"}}, true},
    {"ClaimWithLocation", [](Block b) { return Coupons::getCouponNumberWithCouponId("9003", "119.654100,27.831200", b); }, "POST", "/api/coupon/get", {{"couponId", "9003"}, {"lbs", "119.654100,27.831200"}}, true},
    {"ClaimWithEmptyLocation", [](Block b) { return Coupons::getCouponNumberWithCouponId("9003", "", b); }, "POST", "/api/coupon/get", {{"couponId", "9003"}}, true},
    {"Claimers", [](Block b) { return Coupons::getCouponUsersWithCouponId("9003", "", 0, b); }, "GET", "/api/coupon/users", {{"couponId", "9003"}, {"offset", ""}}},
    {"CheckNumber", [](Block b) { return Coupons::checkCouponNumber("88000201", b); }, "GET", "/api/coupon/inst", {{"num", "88000201"}}},
    {"UseNumber", [](Block b) { return Coupons::useCouponNumber("88000201", b); }, "POST", "/api/coupon/use", {{"num", "88000201"}}, true},
    {"RemoveNumber", [](Block b) { return Coupons::removeCouponNumber("88000104", b); }, "GET", "/api/coupon/removeInst", {{"num", "88000104"}}},
    {"MyValidFirstPage", [](Block b) { return Coupons::getMyValidCouponNumbersWithOffset(QString(), b); }, "GET", "/api/coupon/my", {{"status", "0"}}},
    {"MyUsed", [](Block b) { return Coupons::getMyUsedCouponNumbersWithOffset("", b); }, "GET", "/api/coupon/my", {{"status", "1"}, {"offset", ""}}},
    {"MyOutdated", [](Block b) { return Coupons::getMyOutdatedCouponNumbersWithOffset("10", b); }, "GET", "/api/coupon/my", {{"status", "2"}, {"offset", "10"}}},
    {"Column", [](Block b) { return Coupons::getClipCouponsWithClipId("102", "23", QString(), 20, b); }, "GET", "/api/coupon/clip", {{"clipId", "102"}, {"tagId", "23"}, {"size", "20"}}},
    {"Share", [](Block b) { return Coupons::shareCoupon("9003", "6003", "11;16", "好券分享", "coupon.640.360.0.3", b); },
     "POST", "/api/share/article", {{"couponId", "9003"}, {"itemId", "6003"}, {"target", "11;16"}, {"text", "好券分享"}, {"imageId", "coupon.640.360.0.3"}, {"type", "3"}}},
    {"OpenMembership", [](Block b) { return Coupons::openMemberFunctionWithShopId("6006", "入会送茶样", b); }, "GET", "/api/order/openMember", {{"itemId", "6006"}, {"intro", "入会送茶样"}}},
    {"Join", [](Block b) { return Coupons::joinMemberWithShopId("6004", b); }, "GET", "/api/order/joinMember", {{"itemId", "6004"}}},
    {"Leave", [](Block b) { return Coupons::removeMemberWithShopId("6001", b); }, "GET", "/api/order/removeMember", {{"itemId", "6001"}}},
    {"Members", [](Block b) { return Coupons::getMemberListOfShopId("6003", b); }, "GET", "/api/order/members", {{"itemId", "6003"}}},
    {"MembersNextPage", [](Block b) { return Coupons::getMemberListOfShopId("6003", "5", b); }, "GET", "/api/order/members", {{"itemId", "6003"}, {"offset", "5"}}},
    {"MyMemberships", [](Block b) { return Coupons::getMyMembersWithCompletionBlock(b); }, "GET", "/api/my/members", {}},
    {"IsMember", [](Block b) { return Coupons::isMemberOfShopId("6001", b); }, "GET", "/api/order/isMember", {{"id", "6001"}}},
    {"MembershipsOfShops", [](Block b) { return Coupons::isMembersOfShops("6001;6002;6004", b); }, "GET", "/api/order/memberStatus", {{"ids", "6001;6002;6004"}}},
    {"WriteToMembers", [](Block b) { return Coupons::sendMembersOfShopId("6003", "杨梅到货了", b); }, "POST", "/api/order/message", {{"text", "杨梅到货了"}, {"itemId", "6003"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JurvanSDLibraryCoupons, CommerceRequestTest, ::testing::ValuesIn(couponRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Adds two readers for list replies to the shared fixture; single records, such as the reply to a
// claim, go straight to JurvanCoupon::fromDictionary.
class JurvanSDLibraryCouponsTest : public CommerceApiTest
{
protected:
    // Converts the entries under "items" in the order the server sent them. A reply without that
    // key yields an empty list, because toArray() falls back to an empty array, so a failed
    // request shows up in the tests as missing coupons.
    QList<std::shared_ptr<JurvanCoupon>> couponsOf(const apitest::Completion &reply)
    {
        QList<std::shared_ptr<JurvanCoupon>> coupons;
        for (const QJsonValue &item : reply.reply[QStringLiteral("items")].toArray())
            coupons.append(JurvanCoupon::fromDictionary(item));
        return coupons;
    }
    // Dereferences each record without a check, so it suits lists whose items all convert to a
    // coupon.
    QStringList titlesOf(const apitest::Completion &reply)
    {
        QStringList titles;
        for (const auto &coupon : couponsOf(reply))
            titles.append(coupon->title);
        return titles;
    }
};

// The three calls share one path and differ in the status they send: "0" for valid, "1" for
// outdated and "-2" for all. Shop 6003 has two valid coupons and one outdated, so the full list
// must hold 2 + 1 = 3.
TEST_F(JurvanSDLibraryCouponsTest, AShopListsItsValidAndItsOutdatedCoupons)
{
    const auto valid = run([](Block b) { return Coupons::getValidCouponsWithShopId("6003", b); });
    const auto outdated = run([](Block b) { return Coupons::getOutdatedCouponsWithShopId("6003", b); });
    const auto all = run([](Block b) { return Coupons::getAllCouponsWithShopId("6003", b); });

    // Comparing whole lists fixes the order as well as the titles, and the flash sale is picked by
    // its position further down.
    EXPECT_EQ(titlesOf(valid), (QStringList{"鲜果满五十减八", "杨梅季整点秒杀券"}));
    EXPECT_EQ(titlesOf(outdated), QStringList{"端午节鲜果券"});
    EXPECT_EQ(titlesOf(all).size(), 3);
    // Index 1 is the second title compared above, the coupon that has a start time besides its
    // validity dates.
    const auto flashSale = couponsOf(valid).at(1);
    EXPECT_TRUE(flashSale->startTime.isValid());
    EXPECT_EQ(flashSale->fromDate.date(), QDate(2024, 6, 10));
}

// The calls build on each other: a claim, the same claim again, the claimer's list, then two users
// trying one number. Moving them changes the server state that the later expectations read.
TEST_F(JurvanSDLibraryCouponsTest, ClaimingAnswersTheNumberAndOnlyTheIssuingShopUsesOne)
{
    signIn(QStringLiteral("xiaoyu"));
    // The reply to a claim is itself the coupon record, not a list, so it is converted directly.
    const auto claimed = JurvanCoupon::fromDictionary(
        run([](Block b) { return Coupons::getCouponNumberWithCouponId("9001", "119.654100,27.831200", b); }).reply);
    const auto claimedAgain =
        run([](Block b) { return Coupons::getCouponNumberWithCouponId("9001", "119.654100,27.831200", b); });
    // Read after both claims, so a second number issued by the repeated one would show up in this
    // list.
    const auto mine = couponsOf(run([](Block b) { return Coupons::getMyValidCouponNumbersWithOffset(QString(), b); }));
    // Tried before the owner's attempt on the same number. The code 0 expected for the owner
    // therefore also shows that the refused attempt did not use the number up.
    const auto strangersUse = run([](Block b) { return Coupons::useCouponNumber("88000201", b); });
    signIn(QStringLiteral("aming"));
    const auto ownersUse = run([](Block b) { return Coupons::useCouponNumber("88000201", b); });
    // Nothing earlier in this test uses 88000202, so its code 2 comes from the state the server
    // starts with, not from the call above.
    const auto usedAgain = run([](Block b) { return Coupons::useCouponNumber("88000202", b); });

    // Has to stop the test on null, since the lines below dereference the claimed coupon.
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->couponId, QStringLiteral("9001"));
    EXPECT_FALSE(claimed->num.isEmpty());
    EXPECT_EQ(claimedAgain.reply[QStringLiteral("code")].toInt(), 3) << "每人限领一张: one number a person";
    ASSERT_FALSE(mine.isEmpty());
    EXPECT_EQ(mine.first()->num, claimed->num) << "the claimer's newest number heads their coupons";
    // value(1) gives a null pointer when the claimer holds a single coupon. The empty id used then
    // differs from "9001", so a list of one passes as well.
    EXPECT_NE(mine.value(1) ? mine.value(1)->couponId : QString(), QStringLiteral("9001")) << "and no second of it";
    EXPECT_EQ(claimed->shopName, QStringLiteral("溪口早餐铺"));
    EXPECT_EQ(strangersUse.reply[QStringLiteral("code")].toInt(), 3);
    // The default of -1 matters here: a plain toInt() reads a missing code as 0 and would pass it
    // off as success. The checks for 2 and 3 don't need it, as 0 already fails them.
    EXPECT_EQ(ownersUse.reply[QStringLiteral("code")].toInt(-1), 0);
    EXPECT_EQ(usedAgain.reply[QStringLiteral("code")].toInt(), 2);
}

// Status values mean something else for a user's own numbers than for a shop's coupons: here 0 is
// valid, 1 used and 2 outdated, while a shop list takes 1 for outdated.
TEST_F(JurvanSDLibraryCouponsTest, MyNumbersComeByStateAndClaimersWithTheirUsers)
{
    signIn(QStringLiteral("aming"));
    const auto valid = couponsOf(run([](Block b) { return Coupons::getMyValidCouponNumbersWithOffset(QString(), b); }));
    const auto outdated = couponsOf(run([](Block b) { return Coupons::getMyOutdatedCouponNumbersWithOffset(QString(), b); }));
    const auto claimers = run([](Block b) { return Coupons::getCouponUsersWithCouponId("9003", QString(), 20, b); });

    // The call sends no size, so the page length of 10 is the server's own choice.
    EXPECT_EQ(valid.size(), 10) << "the first page of the 26 unused numbers";
    EXPECT_EQ(outdated.size(), 2);
    for (const auto &number : valid)
        EXPECT_EQ(number->status, 0);
    // value(0) gives a null pointer for an empty list, which the next line catches before the user
    // is read.
    const auto firstClaim = couponsOf(claimers).value(0);
    ASSERT_TRUE(firstClaim && firstClaim->user);
    EXPECT_FALSE(firstClaim->user->userId.isEmpty());
    // The total counts 41 claims although the call asked for 20, so it is not the length of the
    // page.
    EXPECT_EQ(claimers.reply[QStringLiteral("total")].toInt(), 41);
}

} // namespace
