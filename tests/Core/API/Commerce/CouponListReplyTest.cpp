#include "Core/API/Commerce/CouponListReply.h"

#include "Core/Model/JurvanCoupon.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(CouponListReply, AListIsReadOnlyFromAnAcceptedReply)
{
    const QJsonArray items{QJsonObject{{"id", "9003"}, {"title", "券"}}, QJsonValue("not a coupon"),
                           QJsonObject{{"id", "9004"}, {"title", "券"}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        std::optional<qsizetype> coupons;    // couponsOf
        std::optional<qsizetype> allCoupons; // allCouponsOf
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", items}}, std::nullopt, 2, 2},
        {"WithoutItems", QJsonObject{{"code", 0}}, std::nullopt, std::nullopt, 0},
        {"ItemsOfAnotherType", QJsonObject{{"code", 0}, {"items", "9003"}}, std::nullopt, std::nullopt, std::nullopt},
        {"Refused", QJsonObject{{"code", 1}, {"message", "x"}, {"items", items}}, std::nullopt, std::nullopt, std::nullopt},
        {"RefusedWithoutItems", QJsonObject{{"code", 2}, {"message", "x"}}, std::nullopt, std::nullopt, std::nullopt},
        {"CodeAsText", QJsonObject{{"code", "0"}, {"items", items}}, std::nullopt, std::nullopt, std::nullopt},
        {"Nothing", QJsonValue(), std::nullopt, std::nullopt, std::nullopt},
        {"Malformed", QJsonArray{items}, std::nullopt, std::nullopt, std::nullopt},
        {"Error", QJsonObject{{"code", 0}, {"items", items}}, pf::Error("NSURLErrorDomain", -1005), std::nullopt, std::nullopt},
        {"ErrorWithoutItems", QJsonObject{{"code", 0}}, pf::Error("NSURLErrorDomain", -1005), std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto coupons = CouponListReply::couponsOf(c.reply, c.error);
        const auto allCoupons = CouponListReply::allCouponsOf(c.reply, c.error);
        EXPECT_EQ(coupons ? std::optional(coupons->size()) : std::nullopt, c.coupons);
        EXPECT_EQ(allCoupons ? std::optional(allCoupons->size()) : std::nullopt, c.allCoupons);
    }
}

} // namespace
