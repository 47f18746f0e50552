/*
 * Checks the rules behind the coupon number list, which hold its rows and paging state, without a
 * screen or a server. The tests build replies as JSON, have CouponListReply read them into pages,
 * hand those to a Rules object and then look at its rows and cursor. A first page replaces the
 * rows and reopens paging, a next page appends, and a refused reply changes neither.
 */
#include "ViewControllers/Coupon/CouponNumberSortedListRules.h"

#include "Core/Model/JurvanCoupon.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Rules = CouponNumberSortedListRules;

// Each number becomes one item of shop 6001 whose coupon id is the number itself, so a repeated
// number gives two rows of the same coupon. The cursor is a QJsonValue because the tests pass it
// both as text, "10", and as a number, -1.
QJsonValue page(const QStringList &numbers, const QJsonValue &next, int code = 0)
{
    QJsonArray items;
    for (const QString &number : numbers)
        items.append(QJsonObject{{"itemId", 6001}, {"id", number.toInt()}, {"num", number}, {"title", "券" + number}});
    return QJsonObject{{"code", code}, {"items", items}, {"next", next}};
}

// The page the screen is handed for a reply, as the request failed or not.
std::optional<CouponListReply::NumberPage> couponNumbersRead(const QJsonValue &reply, bool failed)
{
    // The reply is passed on even when failed is set, so a well-formed body can arrive together
    // with an error, and the error has to win.
    return CouponListReply::numberPageOf(reply, failed ? std::optional(pf::Error("NSURLErrorDomain", -1005)) : std::nullopt);
}

QStringList numbersOf(const Rules &rules)
{
    QStringList numbers;
    for (const auto &coupon : rules.coupons())
        numbers << coupon->num;
    return numbers;
}

} // namespace

TEST(CouponNumberSortedListRulesTest, FirstPagesReplaceAndNextPagesAppendUntilTheCursorEnds)
{
    Rules rules;
    ASSERT_TRUE(rules.firstPageAnswered(couponNumbersRead(page({"1", "2"}, "10"), false)));
    EXPECT_FALSE(rules.paging().isNoMore());
    EXPECT_EQ(rules.paging().next(), QStringLiteral("10"));
    // Stands for a fetch under way, so that the check after the answer shows the answer itself
    // clearing the flag.
    rules.paging().setFetchingMore(true);
    ASSERT_TRUE(rules.nextPageAnswered(couponNumbersRead(page({"3"}, -1), false)));
    EXPECT_FALSE(rules.paging().isFetchingMore());
    EXPECT_TRUE(rules.paging().isNoMore());
    EXPECT_EQ(numbersOf(rules), (QStringList{"1", "2", "3"}));
}

// A segment that reached its end must not keep the next segment from paging.
TEST(CouponNumberSortedListRulesTest, EveryFirstPageOpensTheListForPagingAgain)
{
    Rules rules;
    ASSERT_TRUE(rules.firstPageAnswered(couponNumbersRead(page({"1"}, "-1"), false)));
    ASSERT_TRUE(rules.paging().isNoMore());
    rules.setSegment(Rules::Segment::Used);
    ASSERT_TRUE(rules.firstPageAnswered(couponNumbersRead(page({"7", "8"}, "10"), false)));
    EXPECT_FALSE(rules.paging().isNoMore());
    EXPECT_TRUE(rules.paging().canFetchMore());
    EXPECT_EQ(numbersOf(rules), (QStringList{"7", "8"}));
}

TEST(CouponNumberSortedListRulesTest, FailedRepliesKeepTheRowsAndTheCursor)
{
    const struct
    {
        const char *name;
        QJsonValue reply;
        bool failed;
    } cases[] = {
        {"transport error", page({"9"}, "20"), true},
        {"refusing code", page({"9"}, "20", 3), false},
        {"items not a list", QJsonObject{{"code", 0}, {"items", "9"}, {"next", "20"}}, false},
        {"not a dictionary", QJsonArray{1, 2}, false},
    };
    for (const auto &c : cases) {
        Rules rules;
        ASSERT_TRUE(rules.firstPageAnswered(couponNumbersRead(page({"1", "2"}, "10"), false)));
        // If a reply such as the one with code 3 were taken, row 9 and cursor "20" would show up
        // below. Each reply is tried as a first page and as a next page, since neither way may
        // disturb rows 1 and 2.
        EXPECT_FALSE(rules.firstPageAnswered(couponNumbersRead(c.reply, c.failed))) << c.name;
        EXPECT_FALSE(rules.nextPageAnswered(couponNumbersRead(c.reply, c.failed))) << c.name;
        EXPECT_EQ(numbersOf(rules), (QStringList{"1", "2"})) << c.name;
        EXPECT_EQ(rules.paging().next(), QStringLiteral("10")) << c.name;
    }
}

TEST(CouponNumberSortedListRulesTest, ADeletedCouponLeavesEveryRowOfIt)
{
    Rules rules;
    ASSERT_TRUE(rules.firstPageAnswered(couponNumbersRead(page({"1", "2", "1"}, "-1"), false)));
    JurvanCoupon deleted;
    // Shop and coupon id are enough for the match: no number is set here, yet both rows numbered 1
    // go and 2 stays.
    deleted.shopId = QStringLiteral("6001");
    deleted.couponId = QStringLiteral("1");
    EXPECT_TRUE(rules.removeCoupon(deleted));
    EXPECT_EQ(numbersOf(rules), (QStringList{"2"}));
    EXPECT_FALSE(rules.removeCoupon(deleted)) << "nothing left to remove";
}

TEST(CouponNumberSortedListRulesTest, SegmentsInOrder)
{
    EXPECT_EQ(Rules::segmentAt(0), Rules::Segment::Unused);
    EXPECT_EQ(Rules::segmentAt(2), Rules::Segment::Outdated);
    // Positions 0 to 2 have a segment; one past the end and a negative one give a result that
    // tests false.
    EXPECT_FALSE(Rules::segmentAt(3));
    EXPECT_FALSE(Rules::segmentAt(-1));
    EXPECT_EQ(Rules::info(Rules::Segment::Used).title, QStringLiteral("已使用"));
    EXPECT_EQ(Rules::info(Rules::Segment::Outdated).reuseIdentifier, QStringLiteral("CellIdentifierBriefOutdated"));
    EXPECT_EQ(Rules::info(Rules::Segment::Unused).extraWidth - Rules::info(Rules::Segment::Outdated).extraWidth, 25);
}
