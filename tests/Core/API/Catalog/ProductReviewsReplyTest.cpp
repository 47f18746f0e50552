/*
 * Checks which replies count as a page of product reviews and what such a page keeps. The replies
 * are built directly as Qt JSON values, so no parser is involved; pageOf judges each one together
 * with its error, and the review ids and cursor are then compared.
 */
#include "Core/API/Catalog/ProductReviewsReply.h"

#include "Core/Model/ProductReview.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(ProductReviewsReply, OnlyAnAcceptedReplyIsAPageOfItsDictionaries)
{
    // Five entries, of which the text, the number and the null are skipped, so an accepted page
    // holds reviews 10 and 30 in that order.
    const QJsonArray items{QJsonObject{{"reviewId", 10}}, "评价", 7, QJsonValue(), QJsonObject{{"reviewId", 30}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        // A page needs a numeric code 0. Missing or mistyped items still make a page, just an
        // empty one.
        bool isPage;
        QStringList reviewIds;
        QString next; // null when the page named none
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", items}, {"next", 20}}, std::nullopt, true, {"10", "30"}, "20"},
        {"WithoutItems", QJsonObject{{"code", 0}, {"next", "-1"}}, std::nullopt, true, {}, "-1"},
        {"WrongTypes", QJsonObject{{"code", 0}, {"items", "[]"}, {"next", true}}, std::nullopt, true, {}, QString()},
        {"Refused", QJsonObject{{"code", 1}, {"message", "登录已过期"}, {"items", items}}, std::nullopt, false, {}, QString()},
        {"CodeAsText", QJsonObject{{"code", "0"}, {"items", items}}, std::nullopt, false, {}, QString()},
        {"WithoutCode", QJsonObject{{"items", items}}, std::nullopt, false, {}, QString()},
        {"Malformed", QJsonArray{QJsonObject{{"code", 0}}}, std::nullopt, false, {}, QString()},
        {"Error", QJsonObject{{"code", 0}, {"items", items}}, pf::Error("NSURLErrorDomain", -1005), false, {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ProductReviewsReply::Page> page = ProductReviewsReply::pageOf(c.reply, c.error);
        ASSERT_EQ(page.has_value(), c.isPage);
        if (!page)
            continue;
        QStringList ids;
        for (const auto &review : page->records)
            ids.append(review->reviewId);
        EXPECT_EQ(ids, c.reviewIds);
        EXPECT_EQ(page->next, c.next);
        // A cursor of true reads as null, which the comparison above would not tell from an empty
        // string.
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
    }
}

} // namespace
