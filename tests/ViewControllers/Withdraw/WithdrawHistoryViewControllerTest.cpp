/*
 * Checks the withdrawal history against the sample server: how pages are requested and joined, how
 * a row words its amount, card and state, and what remains when the server refuses. The first test
 * follows one list from its first page to its end, so its steps build on each other and on the
 * running count of requests. The second opens a shop that the signed-in seller does not own.
 */
#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Model/WithdrawHistoryItem.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryViewController.h"
#include "sample/ReplyHold.h"

namespace {

using HistoryScreen = WithdrawHistoryViewController;

class WithdrawHistoryViewControllerTest : public payouttest::PayoutScreenTest
{
protected:
    HistoryScreen *openShop(const QString &shopId)
    {
        auto *screen = new HistoryScreen;
        screen->initWithShopId(shopId);
        return open(screen);
    }
    // Polls until the table, not just the data behind it, has the given number of rows; settling
    // on each round lets pending layout run.
    static bool rows(HistoryScreen *screen, int count)
    {
        return waitUntil([screen, count] { uitest::settle(); return screen->tableView()->numberOfRowsInSection(0) == count; });
    }
    // Scrolls first, because a table may hold no cell for a row that is out of view.
    static WithdrawHistoryTableViewCell *cell(HistoryScreen *screen, int row)
    {
        screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Bottom, false);
        uitest::settle();
        return qobject_cast<WithdrawHistoryTableViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
};

TEST_F(WithdrawHistoryViewControllerTest, PagesUntilTheEndShowingEveryStateOnce)
{
    signInWithPhone(QStringLiteral("xiaoyu"), QStringLiteral("13905760002"));
    HistoryScreen *screen = openShop(QStringLiteral("6002"));
    ASSERT_TRUE(rows(screen, 3));
    const auto first = requestsTo(QStringLiteral("withdraw/list"));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().param(QStringLiteral("size")), QStringLiteral("20"));
    EXPECT_FALSE(first.first().hasParam(QStringLiteral("status")));
    // Three rows are fewer than the 20 asked for, yet the list is not taken as finished: a short
    // page does not mark the end.
    EXPECT_FALSE(screen->paging().isNoMore());

    // The card number is stored in groups, so 16 digits and 3 spaces make 19 characters: 4 shown,
    // 11 stars, 4 shown.
    const struct {
        const char *amount;
        const char *card;
        const char *state;
    } expected[] = {
        {"128.50元", "到银行卡6217***********0288", "提现中"},
        {"560.00元", "到银行卡6217***********0288", "已提现"},
        {"291.50元", "到银行卡6217***********0288", "提现失败"},
    };
    for (int row = 0; row < 3; ++row) {
        WithdrawHistoryTableViewCell *shown = cell(screen, row);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->textLabel()->text(), QString::fromUtf8(expected[row].amount));
        EXPECT_EQ(shown->hintDetailTextLabel()->text(), QString::fromUtf8(expected[row].card)) << "spaces count as characters";
        EXPECT_EQ(shown->detailTextLabel()->text(), QString::fromUtf8(expected[row].state));
    }
    ASSERT_EQ(screen->tableView()->tableFooterView(), screen->tableFooterView()) << "more may follow";

    {
        // Holds back the second reply so that the loading state can be seen; it is let go at the
        // end of this block.
        sample::ReplyHold nextPage(server, QStringLiteral("/api/withdraw/list"));
        screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
        EXPECT_TRUE(screen->refreshFooterDataSourceIsLoading(screen->tableFooterView()));
        ASSERT_TRUE(waitUntil([this] { return requestsTo(QStringLiteral("withdraw/list")).size() == 2; }));
    }
    ASSERT_TRUE(rows(screen, 4));
    EXPECT_EQ(requestsTo(QStringLiteral("withdraw/list")).last().param(QStringLiteral("offset")), QStringLiteral("3"))
        << "the cursor of the first page";
    EXPECT_TRUE(screen->paging().isNoMore());
    EXPECT_TRUE(cell(screen, 3)->detailTextLabel()->text().isEmpty()) << "status 3 has no text";
    EXPECT_EQ(screen->tableView()->tableFooterView(), nullptr);
    // With the loading footer gone, the section closes with a gap of 15.
    EXPECT_EQ(screen->tableViewHeightForFooterInSection(screen->tableView(), 0), 15);
}

TEST_F(WithdrawHistoryViewControllerTest, AFailedPageKeepsTheListAndARefusalIsNoEmptyPage)
{
    signInWithPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    HistoryScreen *screen = openShop(QStringLiteral("6002")); // not aming's: "code" 3
    EXPECT_TRUE(toastShows(QStringLiteral("获取数据失败")));
    // The refusal leaves neither rows nor a footer that would offer to load more.
    EXPECT_TRUE(screen->data().isEmpty());
    EXPECT_EQ(screen->tableView()->tableFooterView(), nullptr);
}

} // namespace
