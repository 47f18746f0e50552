/*
 * Checks how the seconds to a sale's start and to its end become a phase, with the badge and grey
 * text that go with it. The first test passes the numbers directly, the second lets a coupon read
 * them from JSON.
 */
#include "Core/Model/CouponSalePhase.h"
#include "Core/Model/JurvanCoupon.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(CouponSalePhase, ReadsTheStartSecondsFirstThenTheEndSeconds)
{
    // Start seconds above zero win whatever the end says, as the row with 1 and 0 shows. Otherwise
    // the end decides: 600 is running, 0 has ended, and a negative end means no sale.
    struct Case {
        qint32 remain;
        qint32 end;
        CouponSalePhase::Phase phase;
        const char *badge;
    } const cases[] = {
        {3600, 7200, CouponSalePhase::NotBegun, "coupon_flashsale"},
        {1, 0, CouponSalePhase::NotBegun, "coupon_flashsale"},
        {0, 600, CouponSalePhase::Running, "coupon_availiable"},
        {-5, 1, CouponSalePhase::Running, "coupon_availiable"},
        {0, 0, CouponSalePhase::Ended, "coupon_end"},
        {0, -1, CouponSalePhase::NoSale, ""},
        {0, -30, CouponSalePhase::NoSale, ""},
    };
    for (const Case &c : cases) {
        const auto phase = CouponSalePhase::of(c.remain, c.end);
        EXPECT_EQ(phase, c.phase) << c.remain << " " << c.end;
        EXPECT_EQ(CouponSalePhase::badgeImageName(phase), QString::fromLatin1(c.badge));
    }
}

TEST(CouponSalePhase, TakesTheSecondsAsTheServerSendsThem)
{
    // A missing endSeconds must not be read as 0: without the key there is no sale, while a 0 that
    // was sent means the sale has ended.
    const auto noSale = JurvanCoupon::fromDictionary(QJsonObject{{"id", 1}, {"remainSeconds", 0}});
    const auto ended = JurvanCoupon::fromDictionary(QJsonObject{{"id", 2}, {"remainSeconds", 0}, {"endSeconds", 0}});
    const auto soon = JurvanCoupon::fromDictionary(QJsonObject{{"id", 3}, {"remainSeconds", 60}, {"endSeconds", "660"}});

    EXPECT_EQ(CouponSalePhase::of(*noSale), CouponSalePhase::NoSale);
    EXPECT_EQ(CouponSalePhase::of(*ended), CouponSalePhase::Ended);
    EXPECT_EQ(CouponSalePhase::of(*soon), CouponSalePhase::NotBegun);
    EXPECT_FALSE(CouponSalePhase::isClaimTextGrey(*noSale));
    EXPECT_TRUE(CouponSalePhase::isClaimTextGrey(*ended));
    EXPECT_FALSE(CouponSalePhase::isClaimTextGrey(*soon));
}

} // namespace
