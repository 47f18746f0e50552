/*
 * Checks the state behind the column screen of a product, without the screen itself. JSON replies
 * are parsed by ProductClipsReply and handed to ProductClipsState, which derives the header text,
 * the ticked columns and whether an application may be sent at a given time. Further tests cover
 * incomplete replies, ticking and the ids that an application carries.
 */
#include "ViewControllers/Seller/SellerProduct/ProductClipsState.h"

#include "Core/API/Catalog/ProductClipsReply.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

constexpr qint64 kApplyMs = 1717200000000;
// In seconds, for addSecs(), whereas kApplyMs is in milliseconds.
constexpr qint64 kDay = 86400;

// Text that does not parse gives an empty object and no error, so a typo in a case shows up as
// missing fields.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// What the screen is handed of an accepted reply.
ProductClipsReply clipsReply(const char *text)
{
    return ProductClipsReply::ofReply(json(text), std::nullopt).value();
}

QDateTime daysAfterApplying(qint64 days)
{
    return QDateTime::fromMSecsSinceEpoch(kApplyMs, QTimeZone::utc()).addSecs(days * kDay);
}

// One reply and what must follow from it. daysLater counts from the application, not from the
// approval, and ticked holds column ids in their expected order.
struct StandingCase
{
    const char *name;
    const char *reply;
    qint64 daysLater;
    QString status;
    QStringList ticked;
    bool submitOpen;
};

class ProductClipsStandingTest : public ::testing::TestWithParam<StandingCase>
{
};

TEST_P(ProductClipsStandingTest, HeaderTicksAndSubmitFollowTheReply)
{
    const StandingCase &c = GetParam();
    ProductClipsState state;
    const std::optional<ProductClipsReply> reply = ProductClipsReply::ofReply(json(c.reply), std::nullopt);
    ASSERT_TRUE(reply);
    state.applyReply(*reply);
    // Has to follow applyReply(), since the ticks are reset to the columns that the reply brought.
    state.resetSelection();
    EXPECT_EQ(state.statusText(), c.status);
    EXPECT_EQ(state.selectedClips, c.ticked);
    EXPECT_EQ(state.isSubmitOpen(daysAfterApplying(c.daysLater)), c.submitOpen);
}

// Fragments without outer braces, which a case joins with its own literals into one object. The
// time lies 999 ms after kApplyMs, so the case of 31 days falls just short of 31 full days and
// must be open all the same.
#define APPLIED R"("applyTime": 1717200000999, "clips": [{"id": "121", "name": "县城好物"}, {"id": "122", "name": "限时团购"}])"
#define APPROVED R"("approveTime": 1717286400000, "approved": [{"id": "121", "name": "A"}, {"id": "123", "name": "B"}])"

// An approved product is closed for submitting at 10 and at 30 days after the application and open
// at 31. While a review is pending, submitting stays open. With status 2 the approved list is
// ignored and the ticks come from the columns applied for.
INSTANTIATE_TEST_SUITE_P(
    Standings, ProductClipsStandingTest,
    ::testing::Values(
        StandingCase {"neverApplied", R"({"code": 0, "status": 0, "clips": [], "approved": []})", 0,
                      ProductClipsState::NoClipsText, {}, true},
        StandingCase {"underReview", "{\"status\": 0, " APPLIED "}", 0, ProductClipsState::ReviewingText,
                      {"121", "122"}, true},
        StandingCase {"approvedTenDaysAgo", "{\"status\": 1, " APPLIED ", " APPROVED "}", 10, "A B", {"121", "123"},
                      false},
        StandingCase {"approvedThirtyDaysAgo", "{\"status\": 1, " APPLIED ", " APPROVED "}", 30, "A B",
                      {"121", "123"}, false},
        StandingCase {"approvedThirtyOneDaysAgo", "{\"status\": 1, " APPLIED ", " APPROVED "}", 31, "A B",
                      {"121", "123"}, true},
        StandingCase {"approvedWithoutColumns", R"({"status": 1, "approveTime": 1717286400000})", 0,
                      ProductClipsState::NoClipsText, {}, false},
        StandingCase {"reviewedNotApproved", "{\"status\": 2, " APPLIED ", " APPROVED "}", 0,
                      ProductClipsState::NoClipsText, {"121", "122"}, true}),
    [](const ::testing::TestParamInfo<StandingCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(ProductClipsStateTest, EmptyListsKeepWhatWasThereAndBadEntriesAreSkipped)
{
    ProductClipsState state;
    // The number, the string and the empty object are no usable columns: one applied column and
    // two in the full list remain.
    auto all = state.applyReply(clipsReply(R"({"status": 0, "clips": [{"id": "121", "name": "县城好物"}, 7, {}],
                                         "all": [{"id": "121", "name": "县城好物"}, "x", {"id": "122", "name": "限时团购"}]})"));
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2);
    EXPECT_EQ(all->at(1)->clipName, QStringLiteral("限时团购"));
    ASSERT_EQ(state.clipsApplied.size(), 1);

    // The same state is used again, so the column from the first reply must survive the empty
    // lists.
    EXPECT_FALSE(state.applyReply(clipsReply(R"({"status": 0, "clips": [], "all": []})")));
    EXPECT_EQ(state.clipsApplied.size(), 1) << "an empty list replaces nothing";
    EXPECT_FALSE(state.applyTime.isValid());
}

TEST(ProductClipsStateTest, TicksKeepTheirOrderAndABatchSendsItsIds)
{
    ProductClipsState state;
    // toggle() returns whether the column is ticked afterwards. Unticking 123 and ticking it again
    // moves it behind 121, which gives the final order.
    EXPECT_TRUE(state.toggle(QStringLiteral("123")));
    EXPECT_TRUE(state.toggle(QStringLiteral("121")));
    EXPECT_FALSE(state.toggle(QStringLiteral("123")));
    EXPECT_TRUE(state.toggle(QStringLiteral("123")));
    EXPECT_EQ(state.selectedClips, (QStringList {"121", "123"}));

    // The id of a single product wins over a batch; the batch is used when that id is empty.
    EXPECT_EQ(ProductClipsState::applicationProductIds(QStringLiteral("8001"), QStringLiteral("1,2")), "8001");
    EXPECT_EQ(ProductClipsState::applicationProductIds(QString(), QStringLiteral("8001,8002")), "8001,8002");
}

} // namespace
