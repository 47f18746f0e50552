/*
 * Checks how replies about product reviews turn into a state text and an action for each product
 * of an order. Replies are built as JSON, read by ProductReviewsReply::pageOf() and fed to the
 * rules as a first or a next page, the way the screen would do it. The rules gather reviews over
 * the pages, and the tests then ask them by product id. What matters throughout is the difference
 * between "not known yet" and "known to have no review".
 */
#include "ViewControllers/OrderReview/OrderReviewListRules.h"

#include "Core/Model/ProductReview.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

using ReviewListRules = OrderReviewListRules;
using ReviewAction = OrderReviewListRules::Action;

// The product id is a raw JSON value because the server may send it as a number or as text, and
// both must match. Status 0 reads as reviewed and -1 as deleted.
struct Review
{
    QString reviewId;
    QJsonValue productId;
    int status = 0;
};

// The page the screen is handed for a reply, as the request failed or not.
std::optional<ProductReviewsReply::Page> orderReviewsRead(const QJsonValue &reply, bool failed)
{
    // The error is passed next to the reply and does not replace it, so a test can combine a
    // failure with a readable body.
    return ProductReviewsReply::pageOf(reply, failed ? std::optional(pf::Error("NSURLErrorDomain", -1005)) : std::nullopt);
}

// The default next of -1 ends the paging; any test that wants another page has to pass an offset.
QJsonObject reviewPage(const QList<Review> &reviews, const QJsonValue &next = -1)
{
    QJsonArray items;
    for (const Review &review : reviews)
        items.append(QJsonObject{{QStringLiteral("reviewId"), review.reviewId},
                                 {QStringLiteral("productId"), review.productId},
                                 {QStringLiteral("status"), review.status}});
    return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("items"), items}, {QStringLiteral("next"), next}};
}

// Until a first page has arrived nothing is said of any product: a failed fetch must never
// read as "not reviewed", which would offer a second review of a reviewed product.
TEST(OrderReviewListRules, StatesAppearOnlyOnceAFirstPageHasArrived)
{
    struct Case
    {
        const char *name;
        QJsonValue reply;
        bool failed;
    };
    // The first case carries a perfectly good page for 8104 along with the error: the error must
    // win, or a state would appear.
    const QList<Case> failures{
        {"transport error", reviewPage({{QStringLiteral("1"), 8104}}), true},
        {"error envelope", QJsonObject{{QStringLiteral("code"), 401}, {QStringLiteral("message"), QStringLiteral("请先登录")}}, false},
        {"not a dictionary", QJsonArray{1, 2}, false},
    };
    for (const Case &c : failures) {
        SCOPED_TRACE(c.name);
        // New rules for each case, so that one failure cannot lean on what an earlier case left.
        ReviewListRules rules;
        EXPECT_FALSE(rules.firstPageAnswered(orderReviewsRead(c.reply, c.failed)));
        EXPECT_FALSE(rules.hasFetchedProductReviews());
        // Null means that nothing is known, which is not the same as the "not reviewed" text
        // checked further down.
        EXPECT_TRUE(rules.statusMessageOf(QStringLiteral("8104")).isNull());
        EXPECT_EQ(rules.actionOf(QStringLiteral("8104")), ReviewAction::None);
    }

    ReviewListRules rules;
    // An empty page is still an answer: now it is known that 8104 has no review, so one may be
    // requested.
    ASSERT_TRUE(rules.firstPageAnswered(orderReviewsRead(reviewPage({}), false)));
    EXPECT_EQ(rules.statusMessageOf(QStringLiteral("8104")), ReviewListRules::NotReviewedText);
    EXPECT_EQ(rules.actionOf(QStringLiteral("8104")), ReviewAction::RequestReview);
    // A later failure keeps what is known.
    EXPECT_FALSE(rules.firstPageAnswered(orderReviewsRead(QJsonValue(), true)));
    EXPECT_TRUE(rules.hasFetchedProductReviews());
}

TEST(OrderReviewListRules, AProductTakesTheLastReviewWhoseIdIsExactlyItsOwn)
{
    ReviewListRules rules;
    // Product 8107 appears twice, first deleted as text and then reviewed as a number. The later
    // entry, review 4, has to win although the id's JSON type differs.
    ASSERT_TRUE(rules.firstPageAnswered(orderReviewsRead(reviewPage({{QStringLiteral("1"), QStringLiteral("8107"), -1},
                                              {QStringLiteral("2"), 8104, 0},
                                              {QStringLiteral("3"), QStringLiteral("1x3"), 0},
                                              {QStringLiteral("4"), 8107, 0},
                                              {QStringLiteral("5"), QStringLiteral("8109"), -1}}),
                                        false)));
    struct Case
    {
        QString productId;
        QString reviewId; // null: none
        QString state;
        ReviewAction action;
    };
    // Review 3 belongs to "1x3", which "1.3" would match as a pattern; "810" is only the start of
    // 8104, and "[(" is not even a valid pattern. A deleted review, as for 8109, can still be
    // looked at and does not invite a new one.
    const QList<Case> cases{
        {QStringLiteral("8104"), QStringLiteral("2"), ReviewListRules::ReviewedText, ReviewAction::CheckReview},
        {QStringLiteral("8107"), QStringLiteral("4"), ReviewListRules::ReviewedText, ReviewAction::CheckReview},
        {QStringLiteral("8109"), QStringLiteral("5"), ReviewListRules::DeletedText, ReviewAction::CheckReview},
        // Ids are text, never patterns.
        {QStringLiteral("1.3"), QString(), ReviewListRules::NotReviewedText, ReviewAction::RequestReview},
        {QStringLiteral("810"), QString(), ReviewListRules::NotReviewedText, ReviewAction::RequestReview},
        {QStringLiteral("[("), QString(), ReviewListRules::NotReviewedText, ReviewAction::RequestReview},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.productId.toStdString());
        const auto review = rules.productReviewOf(c.productId);
        // A missing review gives a null string, which equals the null id of the last three cases.
        EXPECT_EQ(review ? review->reviewId : QString(), c.reviewId);
        EXPECT_EQ(rules.statusMessageOf(c.productId), c.state);
        EXPECT_EQ(rules.actionOf(c.productId), c.action);
    }
}

// A review that comes on a later page is the product's review from then on.
TEST(OrderReviewListRules, FurtherPagesAddReviewsAndAFailedPageKeepsThem)
{
    ReviewListRules rules;
    ASSERT_TRUE(rules.firstPageAnswered(orderReviewsRead(reviewPage({{QStringLiteral("1"), 8111}}, 20), false)));
    // The offset comes as the number 20 and is kept as text for the next request.
    EXPECT_EQ(rules.nextOffset(), QStringLiteral("20"));
    EXPECT_EQ(rules.actionOf(QStringLiteral("8114")), ReviewAction::RequestReview);
    // The failed page adds nothing and drops nothing: review 1 is still there when the next page
    // brings the count to 2.
    EXPECT_FALSE(rules.nextPageAnswered(orderReviewsRead(QJsonValue(), true)));
    ASSERT_TRUE(rules.nextPageAnswered(orderReviewsRead(reviewPage({{QStringLiteral("2"), 8114}}), false)));
    EXPECT_EQ(rules.reviews().size(), 2);
    EXPECT_EQ(rules.statusMessageOf(QStringLiteral("8114")), ReviewListRules::ReviewedText);
    // The second page was built with the default next of -1, which closes the paging.
    EXPECT_TRUE(rules.paging().isNoMore());
}

// The footer follows the table's last section, whatever its rows hold: a section of three rows
// whose last takes no room must still lead to the next page.
TEST(OrderReviewListRules, TheFooterIsOfferedInTheLastSection)
{
    struct Case
    {
        int section, sections;
        bool offered;
    };
    // Sections count from 0, so the last of 4 is section 3. With no sections at all, section 0 is
    // not the last one and gets no footer.
    const QList<Case> cases{{0, 1, true}, {3, 4, true}, {0, 4, false}, {2, 4, false}, {0, 0, false}};
    for (const Case &c : cases)
        EXPECT_EQ(ReviewListRules::offersFooterAt(c.section, c.sections), c.offered) << c.section << " of " << c.sections;
}

} // namespace
