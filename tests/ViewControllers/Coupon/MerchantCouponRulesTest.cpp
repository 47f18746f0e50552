/*
 * Checks the rules behind the merchant's coupon screens without any screen or server: what a
 * coupon form accepts, what counts as an edit, how a page of claimers is read from a reply, and
 * how a list takes in updates and deletions. Most tests run a table of named cases through one
 * function. Small builders supply coupons, days and reply items. The clock is passed in as a fixed
 * moment, so the results do not depend on the day of the run.
 */
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/Coupon/CouponClaimersRules.h"
#include "ViewControllers/Coupon/CouponListRules.h"
#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"

#include "Core/API/Commerce/CouponListReply.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

// An afternoon time is chosen on purpose: a day built below starts at midnight, so today's date
// lies before this moment, and a rule comparing times instead of days would reject it.
const QDateTime kNow(QDate(2026, 12, 14), QTime(15, 20));

// The year defaults to that of kNow, so most cases only need a month and a day.
QDateTime day(int month, int dayOfMonth, int year = 2026)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0));
}

std::shared_ptr<JurvanCoupon> coupon(const QString &id, const QString &title = QStringLiteral("满五十减八"))
{
    auto made = std::make_shared<JurvanCoupon>();
    made->couponId = id;
    made->title = title;
    return made;
}

// The user is the same for each item; only the id and status vary.
QJsonObject item(const QString &id, int status = 0)
{
    return {{"id", id}, {"title", "券"}, {"status", status}, {"user", QJsonObject{{"userId", "2002"}}}};
}

} // namespace

TEST(CouponFormRulesTest, NamesCountUtf16UnitsAndNeedMoreThanWhiteSpace)
{
    struct Case
    {
        QString name;
        bool valid;
    };
    // The limit is 50 UTF-16 units, not visible characters. The ticket emoji takes two units, so
    // 25 of them just fit and 26 make 52. White space around a name does not make it invalid, but
    // a name of nothing else is refused.
    const Case cases[] = {
        {QString(50, QChar(u'券')), true},
        {QString(51, QChar(u'券')), false},
        {QStringLiteral("🎫").repeated(25), true},  // 50 units
        {QStringLiteral("🎫").repeated(26), false}, // 52 units
        {QStringLiteral(" \n\t "), false},
        {QString(), false},
        {QStringLiteral(" 早餐券 "), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CouponFormRules::isValidName(c.name), c.valid) << c.name.toStdString();
}

TEST(CouponFormRulesTest, PeriodsGoByCalendarDays)
{
    struct Case
    {
        const char *name;
        bool unlimited;
        QDateTime starts;
        QDateTime ends;
        bool valid;
    };
    // The last day still counts in full: an end of 14 December at 00:00 is valid at 15:20 that
    // day, while 13 December is not. Start and end may be the same day, and the start may lie in
    // the past. Without a limit the dates are ignored, even when reversed; with one, missing dates
    // are refused.
    const Case cases[] = {
        {"ends today", false, day(12, 1), day(12, 14), true},
        {"ends yesterday", false, day(12, 1), day(12, 13), false},
        {"starts after it ends", false, day(12, 20), day(12, 19), false},
        {"one day, in the future", false, day(12, 20), day(12, 20), true},
        {"started in the past", false, day(1, 1, 2020), day(1, 1, 2027), true},
        {"no limit, whatever the rows say", true, day(12, 20), day(12, 1), true},
        {"no days", false, QDateTime(), QDateTime(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CouponFormRules::isValidPeriod(c.unlimited, c.starts, c.ends, kNow), c.valid) << c.name;

    // The draft begins with two mistakes, a blank name and reversed days, so the order of the
    // alerts shows. Mending the name uncovers the period alert, and passing unlimited as true then
    // leaves nothing to report.
    JurvanCoupon draft;
    draft.title = QStringLiteral("  ");
    draft.fromDate = day(12, 20);
    draft.toDate = day(12, 1);
    EXPECT_EQ(CouponFormRules::firstAlert(draft, false, kNow), CouponFormRules::InvalidNameAlert) << "the name first";
    draft.title = QStringLiteral("早餐券");
    EXPECT_EQ(CouponFormRules::firstAlert(draft, false, kNow), CouponFormRules::InvalidPeriodAlert);
    EXPECT_EQ(CouponFormRules::firstAlert(draft, true, kNow), std::nullopt);
}

TEST(CouponFormRulesTest, AnEditChangesOnlyWhatTheMerchantCanChange)
{
    auto original = coupon(QStringLiteral("9003"));
    original->setDesc(QStringLiteral("到店使用"));
    original->fromDate = day(12, 1);
    original->toDate = day(12, 31);
    original->totalCount = 100;
    // The tests below hand in this very object again, since pictures are compared by identity and
    // not by content.
    const auto server = std::make_shared<JurvanImage>();
    server->imageId = QStringLiteral("coupon.640.360.0.3");
    original->images = {server};

    struct Case
    {
        const char *name;
        std::function<void(JurvanCoupon &)> edit;
        bool changes;
    };
    // A changed flash-sale start does not count, as it is locked for the merchant. Removing a
    // value counts as much as replacing it, as the cleared description and the removed days show.
    const Case cases[] = {
        {"nothing", [](JurvanCoupon &) {}, false},
        {"flash-sale start (locked)", [](JurvanCoupon &c) { c.startTime = kNow; }, false},
        {"name", [](JurvanCoupon &c) { c.title += QStringLiteral("!"); }, true},
        {"description", [](JurvanCoupon &c) { c.setDesc(QString()); }, true},
        {"first day", [](JurvanCoupon &c) { c.fromDate = day(12, 2); }, true},
        {"days removed", [](JurvanCoupon &c) { c.fromDate = c.toDate = QDateTime(); }, true},
        {"count to unlimited", [](JurvanCoupon &c) { c.totalCount = -1; }, true},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case keeps one edit from carrying over into the next and leaves
        // the original as the unchanged side of the comparison.
        auto draft = original->copy();
        c.edit(*draft);
        EXPECT_EQ(CouponFormRules::changesCoupon(*draft, *original), c.changes) << c.name;
    }

    EXPECT_FALSE(CouponFormRules::changesImages({server}, *original));
    EXPECT_TRUE(CouponFormRules::changesImages({}, *original)) << "a picture removed";
    EXPECT_TRUE(CouponFormRules::changesImages({server, JurvanDraftImage::withOriginImage(QImage(4, 4, QImage::Format_RGB32))},
                                               *original));
    // The copy has the same imageId but is another object, so it counts as a change.
    auto lookalike = std::make_shared<JurvanImage>(*server);
    EXPECT_TRUE(CouponFormRules::changesImages({lookalike}, *original)) << "another picture, by identity";
}

TEST(CouponClaimersRulesTest, APageIsReadOnlyFromAnAcceptedReply)
{
    struct Case
    {
        const char *name;
        QJsonValue reply;
        bool read;
        QString next;
        bool ended;
        qint32 total;
    };
    const QJsonArray two{item("1", 1), item("2")};
    // Cursor and total may arrive as numbers or as strings: next 20 is read as "20", and total
    // "25" as 25. A missing total becomes 0 and a missing cursor ends the list, just as "-1" does.
    // A code other than 0 rejects the reply even when it carries good items.
    const Case cases[] = {
        {"first of more pages", QJsonObject{{"code", 0}, {"items", two}, {"next", 20}, {"total", "25"}}, true, "20", false, 25},
        {"last page", QJsonObject{{"code", 0}, {"items", two}, {"next", "-1"}, {"total", 2}}, true, "-1", true, 2},
        {"no cursor ends the list", QJsonObject{{"code", 0}, {"items", two}}, true, QString(), true, 0},
        {"refusal", QJsonObject{{"code", 3}, {"message", "无权管理该店铺"}, {"items", two}}, false, {}, false, 0},
        {"items not a list", QJsonObject{{"code", 0}, {"items", "x"}}, false, {}, false, 0},
        {"not a dictionary", QJsonArray{two}, false, {}, false, 0},
    };
    for (const Case &c : cases) {
        const auto page = CouponListReply::claimerPageOf(c.reply, std::nullopt);
        // This must be an ASSERT, because the page is dereferenced below. Cases that expect no
        // page stop at the check after it.
        ASSERT_EQ(page.has_value(), c.read) << c.name;
        if (!page)
            continue;
        EXPECT_EQ(page->records.size(), 2) << c.name;
        EXPECT_EQ(page->next, c.next) << c.name;
        EXPECT_EQ(CursorPaging::endsAtNegativeOrNone(page->next), c.ended) << c.name;
        EXPECT_EQ(page->total, c.total) << c.name;
    }
}

TEST(CouponClaimersRulesTest, CountsTakeTheLargerTotalAndOnlyLoadedUses)
{
    // The statuses are 1, 0, 1 and 2, so two of the four loaded claims count as used; status 2
    // does not.
    const auto page = CouponListReply::claimerPageOf(
        QJsonObject{{"code", 0}, {"items", QJsonArray{item("1", 1), item("2", 0), item("3", 1), item("4", 2)}}}, std::nullopt);
    ASSERT_TRUE(page);
    // The larger of the server's total and the loaded rows wins: 25 against 4 gives 25, and 2
    // against 4 gives 4, so the count never falls below what is on screen.
    EXPECT_EQ(CouponClaimersRules::pickedCount(25, page->records.size()), 25u);
    EXPECT_EQ(CouponClaimersRules::pickedCount(2, page->records.size()), 4u);
    EXPECT_EQ(CouponClaimersRules::usedCount(page->records), 2u);
}

TEST(CouponListRulesTest, UpdatesMatchTheWholeIdExactly)
{
    struct Case
    {
        const char *name;
        QStringList listed;
        QString updated;
        qsizetype replacedAt; // -1: put first
    };
    // An id replaces an entry only if it equals exactly one listed id. Characters such as the dot
    // in 900. are taken literally, and 9003 does not match 90031. An id listed twice is treated
    // like one not listed: the update goes first and both old entries stay, making three.
    const Case cases[] = {
        {"listed once", {"9003", "9004"}, "9004", 1},
        {"not listed", {"9003"}, "9005", -1},
        {"a pattern that would match others", {"9003", "9004"}, "900.", -1},
        {"an invalid pattern", {"9003"}, "90(", -1},
        {"a prefix of a listed id", {"90031"}, "9003", -1},
        {"listed twice", {"9003", "9003"}, "9003", -1},
    };
    for (const Case &c : cases) {
        CouponListRules::Coupons coupons;
        for (const QString &id : c.listed)
            coupons.append(coupon(id));
        const auto updated = coupon(c.updated, QStringLiteral("改过的"));
        CouponListRules::applyUpdate(coupons, updated);
        if (c.replacedAt >= 0) {
            EXPECT_EQ(coupons.size(), c.listed.size()) << c.name;
            // Shared pointers compare by address, so this checks that the list now holds the
            // updated object itself.
            EXPECT_EQ(coupons.at(c.replacedAt), updated) << c.name;
        } else {
            EXPECT_EQ(coupons.size(), c.listed.size() + 1) << c.name;
            EXPECT_EQ(coupons.first(), updated) << c.name;
        }
    }

    CouponListRules::Coupons coupons{coupon("9003"), coupon("90031")};
    // The coupon passed in is a new object with the same id, so deletion goes by id and not by
    // pointer. The longer id 90031 must survive.
    CouponListRules::applyDelete(coupons, coupon("9003"));
    ASSERT_EQ(coupons.size(), 1);
    EXPECT_EQ(coupons.first()->couponId, QStringLiteral("90031"));
}
