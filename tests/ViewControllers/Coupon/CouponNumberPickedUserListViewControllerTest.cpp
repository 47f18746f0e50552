/*
 * Checks the merchant's list of users who claimed a coupon: paging, the counts above the rows, the
 * notify switch and what a row opens. Tests push the screen for a coupon id and wait for its
 * header, which appears once the first page has been accepted. The switch is changed locally and
 * sent to the server only when the screen is left, so several tests follow one value through the
 * control, the coupon record and the request.
 */
#include "ViewControllers/Coupon/MerchantCouponTestSupport.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/CouponListRules.h"
#include "ViewControllers/Coupon/CouponNumberPickedUserListViewController.h"
#include "ViewControllers/Coupon/JurvanCUBCouponTableViewCell.h"
#include "sample/ReplyHold.h"

namespace {

using sample::Fault;
using Claimers = CouponNumberPickedUserListViewController;

// Coupon 6602 of aming's tea shop has 25 claims by three other users, 9 of them used.
class CouponNumberPickedUserListViewControllerTest : public coupontest::MerchantCouponScreenTest
{
protected:
    // Waits for the table header as the sign that the first page was accepted. A test that expects
    // a refusal pushes the screen directly, as no header would come.
    Claimers *shownFor(const QString &couponId)
    {
        Claimers *screen = push(new Claimers(couponRecord(couponId)));
        EXPECT_TRUE(waitUntil([&] { return screen->tableView()->tableHeaderView() != nullptr; }));
        uitest::settle();
        return screen;
    }
    // Flips the switch and then sends ValueChanged itself, so that the screen hears of the change
    // as it would after a tap.
    void toggle(Claimers *screen)
    {
        screen->swi()->setOn(!screen->swi()->isOn());
        screen->swi()->sendActionsForControlEvents(pf::Control::ValueChanged);
    }
    // Fetches the record anew instead of reading the screen's coupon, which already changes with
    // the toggle before anything is saved.
    bool storedNotify(const QString &couponId) { return couponRecord(couponId)->notify; }
};

} // namespace

TEST_F(CouponNumberPickedUserListViewControllerTest, PagesOfTwentyUnderTheCounts)
{
    Claimers *screen = shownFor(QStringLiteral("6602"));
    const sample::RecordedRequest first = requestsTo(QStringLiteral("coupon/users")).first();
    EXPECT_EQ(first.param(QStringLiteral("offset")), QString(QLatin1String("")));
    EXPECT_TRUE(first.hasParam(QStringLiteral("offset"))) << "the first page asks with an empty cursor";
    EXPECT_EQ(first.param(QStringLiteral("size")), QStringLiteral("20"));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 20);
    // The two counts have different sources. The total of 25 comes with the reply, while the used
    // ones are counted among the loaded rows: 7 of the first 20, then 9 once all 25 are there.
    EXPECT_EQ(screen->pickedUsersCount(), 25u) << "from the reply's total";
    EXPECT_EQ(screen->usedUsersCount(), 7u) << "only the loaded rows";
    EXPECT_FALSE(screen->isNoMore());
    shoot(QStringLiteral("coupon-claimers"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {Claimers::Title, Claimers::SwitchText, QStringLiteral("当前共计"),
                                               QStringLiteral("25"), QStringLiteral("状态: 已使用")}));
    EXPECT_TRUE(screen->swi()->isOn());

    // The second page starts at offset 20 and brings the last 5 rows, which ends the list.
    screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
    ASSERT_TRUE(waitUntil([&] { return screen->isNoMore(); }));
    uitest::settle();
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/users")).last().param(QStringLiteral("offset")), QStringLiteral("20"));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 25);
    EXPECT_EQ(screen->usedUsersCount(), 9u);
    // The footer is told that loading is under way although nothing is being fetched; a complete
    // list answers this way too.
    EXPECT_TRUE(screen->refreshFooterDataSourceIsLoading(screen->tableFooterView())) << "the list is complete";
}

TEST_F(CouponNumberPickedUserListViewControllerTest, TheSwitchIsSavedOnLeavingOnlyWhenTheServerTakesIt)
{
    Claimers *screen = shownFor(QStringLiteral("6602"));
    // Two toggles bring the switch back to its first value. Leaving compares values, not the
    // number of changes, so nothing is sent.
    toggle(screen);
    toggle(screen);
    screen->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_NE(top(), screen) << "back where it was: no request";
    EXPECT_TRUE(requestsTo(QStringLiteral("coupon/updateParam")).isEmpty());

    screen = shownFor(QStringLiteral("6602"));
    toggle(screen);
    // Set before leaving, since the save happens on the way out. When it fails, the screen stays
    // on top and both the switch and its coupon return to on.
    server.faults().inject(QStringLiteral("/api/coupon/updateParam"), Fault::of(Fault::Kind::ServerError));
    screen->navigationLeftButtonTapped();
    EXPECT_TRUE(toastShows(Claimers::SaveFailedToast));
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(screen->swi()->isOn()) << "the switch goes back";
    EXPECT_TRUE(screen->coupon()->notify);
    server.faults().clearAll();

    // The switch is on again after the failed save, so this turns it off. A further page is loaded
    // before leaving to show that a reply does not overwrite the unsaved choice.
    toggle(screen);
    screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
    ASSERT_TRUE(waitUntil([&] { return screen->isNoMore(); })) << "another page after the toggle";
    screen->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return top() != screen; }));
    // The refused attempt was recorded as well, so last() is needed to get the one that succeeded.
    const sample::RecordedRequest saved = requestsTo(QStringLiteral("coupon/updateParam")).last();
    EXPECT_EQ(saved.param(QStringLiteral("name")), QStringLiteral("notify"));
    EXPECT_EQ(saved.param(QStringLiteral("val")), QStringLiteral("0"));
    EXPECT_FALSE(storedNotify(QStringLiteral("6602")));
}

TEST_F(CouponNumberPickedUserListViewControllerTest, ALateRefreshNeverUndoesTheOwnersToggle)
{
    const auto coupon = couponRecord(QStringLiteral("6602"));
    // Holds back the coupon's refresh, which still says that notify is on, until the owner has
    // switched it off. Released afterwards, the late reply must not win over the newer choice.
    sample::ReplyHold info(server, QStringLiteral("/api/coupon/info"));
    Claimers *screen = push(new Claimers(coupon));
    ASSERT_TRUE(waitUntil([&] { return screen->swi() != nullptr; }));
    toggle(screen);
    info.release();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("coupon/info")).isEmpty(); }));
    uitest::settle();
    EXPECT_FALSE(screen->coupon()->notify);
    // The next page gives the screen another occasion to set the switch; it must still show the
    // owner's choice.
    screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
    ASSERT_TRUE(waitUntil([&] { return screen->isNoMore(); }));
    EXPECT_FALSE(screen->swi()->isOn());
}

TEST_F(CouponNumberPickedUserListViewControllerTest, ARowOpensTheClaimerAndItsIconAConversation)
{
    Claimers *screen = shownFor(QStringLiteral("6602"));
    // The claimer's home page is opened with the user id from the row, here 2005.
    screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_TRUE(lastOpened());
    EXPECT_EQ(lastOpened()->className, QStringLiteral("OtherUserHomeViewController"));
    auto *home = qobject_cast<coupontest::OpenedUserHome *>(lastOpened());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->userId, QStringLiteral("2005"));

    auto *cell = qobject_cast<JurvanCUBCouponTableViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("河畔花艺")) << "the row names its claimer, not the coupon";
    // The icon has its own tap handler in the cell and leads to a conversation titled with the
    // claimer's name, unlike a tap on the row.
    cell->handleMessageViewTap(nullptr);
    uitest::settle();
    EXPECT_EQ(lastOpened()->className, QStringLiteral("PublicViewController"));
    EXPECT_EQ(lastOpened()->title(), QStringLiteral("河畔花艺"));

    Claimers *own = shownFor(QStringLiteral("9003"));
    // The earlier taps have already opened screens, so the count is compared with its value just
    // before this tap.
    const qsizetype openedBefore = opened.size();
    own->tableViewDidSelectRowAtIndexPath(own->tableView(), pf::IndexPath(0, 0));
    EXPECT_EQ(opened.size(), openedBefore) << "the owner's own claim opens nothing";
}

TEST_F(CouponNumberPickedUserListViewControllerTest, ARefusedFirstPageShowsNothing)
{
    // Only the users request fails. It is set before the push because the screen loads its first
    // page on opening.
    server.faults().inject(QStringLiteral("/api/coupon/users"), Fault::of(Fault::Kind::ServerError));
    Claimers *screen = push(new Claimers(couponRecord(QStringLiteral("6602"))));
    EXPECT_TRUE(toastShows(CouponListRules::LoadFailedToast));
    EXPECT_EQ(screen->tableView()->tableHeaderView(), nullptr);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 0);
    server.faults().clearAll();

    // A coupon without an id has nothing to ask for. The fault was cleared first, so the missing
    // header is due to the empty id.
    Claimers *noId = push(new Claimers(std::make_shared<JurvanCoupon>()));
    EXPECT_EQ(noId->tableView()->tableHeaderView(), nullptr);
}
