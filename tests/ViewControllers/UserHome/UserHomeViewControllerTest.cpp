#include "ViewControllers/UserHome/UserHomeTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibraryMembers.h"
#include "Platform/UI/ScreenTexts.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/Contribute/DraftCell.h"
#include "ViewControllers/Forum/Contribute/DraftViewController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/Shop/CreatedShopListViewController.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUserScore.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/CollectionView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCell.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCellsView.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewCell.h"
#include "support/ScopedNow.h"
#include "support/TempDataRoot.h"
#include "sample/ReplyHold.h"

#include <QJsonObject>

#include <chrono>

namespace {

using userhometest::rowWithText;

// Puts the drawer at the root of a navigation controller, so a test can start where the user does
// and follow the screens presented over it.
class UserHomeTest : public frametest::FrameTest
{
protected:
    UserHomeTest()
    {
        // The user is set directly, without a sign-in request, before the drawer is built.
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("2001");
        user->userName = QStringLiteral("溪畔阿明");
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        auto &status = JurvanAppStatus::sharedInstance();
        // The draft lists live in a process-wide object; they are emptied so that a test can count
        // on finding nothing but the drafts it files itself.
        for (auto *list : {&status.allDrafts, &status.articleDrafts, &status.postDrafts, &status.zonePostDrafts,
                               &status.confirmDrafts})
                *list = QList<std::shared_ptr<JurvanDraft>>();
        drawer = new ViewController;
        root = new JurvanNavigationController(drawer);
        showRoot(root);
        uitest::settle();
    }
    ~UserHomeTest() override
    {
        // The presented stack is taken down and settled while the user is still set; the draft
        // manager and the account are cleared after that. The check on root matters because a
        // QPointer turns null once its object is destroyed.
        if (root && root->presentedViewController())
            root->dismissViewController(false);
        uitest::settle();
        NewDraftPostManager::manager().reset();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }

    // Screens open in a navigation controller presented over the root, so the visible one is the
    // top of that wrapper and not of root. With nothing presented the cast yields null, and so
    // does this.
    pf::ViewController *shownTop() const
    {
        auto *wrapper = qobject_cast<pf::NavigationController *>(root->presentedViewController());
        return wrapper ? wrapper->topViewController() : nullptr;
    }

    // Members are built before the constructor body runs and destroyed after the destructor body,
    // so the temporary data root and the immediate animations cover both.
    TempDataRoot dataRoot;
    uitest::ImmediateAnimations immediate;
    QPointer<ViewController> drawer;
    QPointer<JurvanNavigationController> root;
};

// The drafts box is reached as the user reaches it: the drawer's user opens the home, whose
// "草稿箱" row opens the box with the stored drafts.
TEST_F(UserHomeTest, TheDraftsRowOfTheHomeOpensTheDraftsBox)
{
    // The draft is filed before the home opens, so the box finds it already stored.
    auto kept = std::make_shared<JurvanDraft>();
    kept->draftType = JurvanDraft::Contribute;
    kept->postStatus = DraftPostStatus::Kept;
    kept->title = QStringLiteral("溪口老街修缮完工");
    DraftBox::fileDraft(kept);

    drawer->personalTitleViewTapped();
    uitest::settle();
    auto *home = qobject_cast<UserHomeViewController *>(shownTop());
    ASSERT_NE(home, nullptr) << "the signed-in user's home opens";
    EXPECT_EQ(home->navigationBar()->title(), QStringLiteral("溪畔阿明"));
    EXPECT_NE(rowWithText(home, QStringLiteral("我的喜欢")), nullptr);
    // rowWithText scrolls the table as it searches and stops at the match, which leaves this row
    // in view for the tap. Another search between here and the tap could scroll it away.
    pf::TableViewCell *drafts = rowWithText(home, QStringLiteral("草稿箱"));
    ASSERT_NE(drafts, nullptr);

    // Converting to a null view gives window coordinates, the ones the finger works in.
    uitest::Finger(window()).tap(drafts->convertPointTo(drafts->bounds().center(), nullptr));
    uitest::settle();
    auto *box = qobject_cast<DraftViewController *>(shownTop());
    ASSERT_NE(box, nullptr) << "the drafts box is pushed over the home";
    // One row, because the fixture emptied the lists and the test filed a single draft.
    ASSERT_EQ(box->tableView()->numberOfRowsInSection(0), 1);
    auto *cell = qobject_cast<DraftCell *>(box->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(box->draftForIndexPath(pf::IndexPath(0, 0))->title, kept->title);
}

using userhometest::UserHomePageTest;
using namespace std::chrono_literals;

// The three counts go out together on each appearance and each reply is handled alone: the
// message badge shows while the score is still on its way. A pull stays loading until the last
// of the three has answered, and asks for all three again.
TEST_F(UserHomePageTest, EachAppearanceAsksForTheThreeCountsAtOnce)
{
    signIn(QStringLiteral("aming"));
    // The delay is spent on the first score request, so the other two counts answer ahead of it
    // and the later pull gets its score without delay.
    server.faults().inject(QStringLiteral("/api/user/score"), sample::Fault::delayed(2s).limitedTo(1));
    // Not waiting is the point here: openHome() would otherwise return after the late score had
    // arrived, and the state in between could not be seen.
    UserHomeViewController *home = openHome(false);
    // One request at each path while the score is still held back shows that no count waits for
    // another's reply.
    for (const char *path : {"/api/user/counts", "/api/user/score", "/api/app/counts"})
        EXPECT_TRUE(waitUntil([&] { return server.requests().to(QString::fromLatin1(path)).size() == 1; })) << path;
    ASSERT_TRUE(waitUntil([&] { return home->messageCountLabel()->text() == QStringLiteral("3"); }));
    EXPECT_FALSE(home->messageCountLabel()->isHidden());
    EXPECT_EQ(home->userScore(), nullptr) << "the score is still on its way";
    EXPECT_TRUE(home->isRefreshing());
    ASSERT_TRUE(waitUntil([&] { return !home->isRefreshing(); }));
    ASSERT_NE(home->userScore(), nullptr);
    // These are the sample portal's values for aming: 320 points, 2 orders and "120" for the
    // shops.
    EXPECT_EQ(home->userScore()->score, 320);
    EXPECT_EQ(home->ordersBadge(), QStringLiteral("2"));
    EXPECT_EQ(home->shopsBadge(), QStringLiteral("120"));

    // This time the order counts are the slow ones, so the end of the loading state cannot be tied
    // to the score reply alone.
    server.faults().inject(QStringLiteral("/api/app/counts"), sample::Fault::delayed(2s).limitedTo(1));
    pf::TableView *table = home->tableView();
    // Five points beyond the trigger height; the scroll has to be reported before the end of the
    // drag, since letting go is what starts the loading.
    table->setContentOffset(QPointF(0, -JVDragRefreshTableHeaderView::triggerHeight() - 5));
    home->tableRefreshSubview()->refreshScrollViewDidScroll(table);
    home->tableRefreshSubview()->refreshScrollViewDidEndDragging(table);
    EXPECT_EQ(home->tableRefreshSubview()->state(), JVDragRefreshTableHeaderView::Loading);
    // The second score request proves that the pull asked again; the order counts are still held
    // back at this moment, so the header must go on loading.
    ASSERT_TRUE(waitUntil([&] { return server.requests().to(QStringLiteral("/api/user/score")).size() == 2; }));
    EXPECT_EQ(home->tableRefreshSubview()->state(), JVDragRefreshTableHeaderView::Loading)
        << "the order counts have not answered yet";
    ASSERT_TRUE(waitUntil([&] { return home->tableRefreshSubview()->state() == JVDragRefreshTableHeaderView::Normal; }));
    EXPECT_FALSE(home->isRefreshing());
    // One request from the appearance and one from the pull; neither the pull nor its replies
    // cause a further round.
    EXPECT_EQ(int(server.requests().to(QStringLiteral("/api/app/counts")).size()), 2);
}

// The badge follows each account's count; a failed or unusable count keeps it as it was.
TEST_F(UserHomePageTest, TheMessageBadgeFollowsTheCountAndAFailureKeepsIt)
{
    // A null badge means a hidden label. The sample's 120 messages come out as "99+", while 5 is
    // shown as it is.
    const QList<std::pair<QString, QString>> accounts{{QStringLiteral("xiaoyu"), QString()},
                                                      {QStringLiteral("chake"), QStringLiteral("5")},
                                                      {QStringLiteral("xiaobian"), QStringLiteral("99+")}};
    for (const auto &[account, badge] : accounts) {
        signIn(account);
        UserHomeViewController *home = openHome();
        EXPECT_EQ(home->messageCountLabel()->text(), badge) << account.toStdString();
        EXPECT_EQ(home->messageCountLabel()->isHidden(), badge.isEmpty()) << account.toStdString();
        // The home is popped before the next account signs in, so each account is read from a home
        // of its own.
        stack()->popToRootViewController(false);
        uitest::settle();
    }
    // The last account of the loop, xiaobian, is still signed in, so this home starts from "99+"
    // and any change caused by a bad reply would show.
    UserHomeViewController *home = openHome();
    for (auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
        server.faults().inject(QStringLiteral("/api/user/counts"), sample::Fault::of(kind).limitedTo(1));
        // The number of requests is taken before the refresh: waiting for an idle home alone would
        // also be satisfied if the refresh had sent nothing.
        const auto asked = server.requests().to(QStringLiteral("/api/user/counts")).size();
        home->refresh();
        ASSERT_TRUE(waitUntil([&] {
            return !home->isRefreshing() && server.requests().to(QStringLiteral("/api/user/counts")).size() > asked;
        }));
        // Both kinds of bad reply, a server error and a body that is not valid JSON, leave the
        // text and its visibility untouched.
        EXPECT_EQ(home->messageCountLabel()->text(), QStringLiteral("99+")) << int(kind);
        EXPECT_FALSE(home->messageCountLabel()->isHidden()) << int(kind);
    }
}

// A member who has just signed up starts where every member starts: level 1, no points and no
// messages.
TEST_F(UserHomePageTest, ANewMemberStartsAtLevelOneWithoutPointsOrMessages)
{
    // No signIn() in this test: creating the member also makes it the current user, which is
    // checked before the home opens.
    bool created = false;
    JurvanSDLibraryMembers::executeCreateMemberWithPhoneNumber(QStringLiteral("13800005678"), QStringLiteral("yunxi123"),
                                                               QStringLiteral("123456"), QString(), QString(),
                                                               [&created](const QVariantMap &) { created = true; });
    ASSERT_TRUE(waitUntil([&created] { return created; }));
    ASSERT_NE(JurvanSDLibraryAccount::getCurrentUser(), nullptr);

    UserHomeViewController *home = openHome();
    JurvanUserHomeTableHeaderView *header = home->headerView();
    // With no points the button carries the bare word, where aming's 320 would read "320 积分".
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("积分")) << "no points to count";
    EXPECT_TRUE(uitest::showsTexts(header, {QStringLiteral("Lv.1")}));
    // Lv.5 is aming's level in the sample; a new member must not show it.
    EXPECT_FALSE(uitest::showsTexts(header, {QStringLiteral("Lv.5")}));
    EXPECT_TRUE(home->messageCountLabel()->isHidden());
    EXPECT_EQ(header->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::NotSignedIn);
}

// The push bridge may ask before the view exists: each request runs once, after it loads, the
// message centre first.
TEST_F(UserHomePageTest, RequestsMadeBeforeTheViewLoadsRunOnceAfterIt)
{
    signIn(QStringLiteral("aming"));
    auto made = ScreenByName::make(QStringLiteral("UserHomeViewController"));
    // The requests are made by method name on a screen held by its base type. Neither may load the
    // view or open anything yet, as the next two checks confirm.
    ASSERT_TRUE(ScreenByName::invoke(made.get(), "pushToNewMessagesView"));
    ASSERT_TRUE(ScreenByName::invoke(made.get(), "showMyCoupons"));
    EXPECT_FALSE(made->isViewLoaded());
    EXPECT_TRUE(opened.isEmpty());
    auto *home = push(qobject_cast<UserHomeViewController *>(made.release()));
    // Pushing the home loads its view, and that releases both stored requests.
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 2; }));
    uitest::settle();
    EXPECT_EQ(openedNames(), (QStringList{QStringLiteral("JurvanNewMessagesViewController"),
                                          QStringLiteral("CouponNumberSortedListViewController")}));
    EXPECT_EQ(opened.first()->title(), UserHomeViewController::MessagesTitle);
    // The coupons are opened last and therefore lie on top, with the message centre beneath them.
    EXPECT_EQ(stack()->topViewController(), opened.last().data());
    EXPECT_EQ(stack()->viewControllers().size(), 4) << "root, home, centre, coupons";
    // Going back makes the home appear a second time. Had the requests been kept after running,
    // they would open two more screens here.
    stack()->popToViewController(home, false);
    ASSERT_TRUE(waitUntil([&] { return !home->isRefreshing(); }));
    uitest::settle();
    EXPECT_EQ(opened.size(), 2) << "shown again, the home asks for nothing more";
}

// One sign-in at a time: a second tap while it runs sends nothing. Success announces the days
// and the points, then takes the new score; a refusal shows the server's sentence, a failure
// "签到失败".
TEST_F(UserHomePageTest, ASignInRunsOnceAtATimeAndShowsItsResult)
{
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    JurvanUserHomeTableHeaderView *header = home->headerView();
    ASSERT_NE(header, nullptr);
    // The 300 ms delay keeps the first sign-in running while the second tap arrives; with an
    // immediate reply the second tap could count as a new sign-in.
    server.faults().inject(QStringLiteral("/api/user/sign"), sample::Fault::delayed(300ms).limitedTo(1));
    home->headerViewDidTapCheckinButton(header);
    EXPECT_EQ(header->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::SigningIn);
    home->headerViewDidTapCheckinButton(header);
    ASSERT_TRUE(waitUntil([&] { return !home->isSigningIn(); }));
    // Counted once the sign-in has finished, so a request from the second tap would be included.
    EXPECT_EQ(requestsTo("/api/user/sign"), 1);
    // Joins the card's two labels with a space, and gives an empty text when the toast on show is
    // not such a card, so the wait below does not take another toast for it.
    const auto shownCard = [] {
        auto *card = qobject_cast<JurvanAlertedToastView *>(JurvanToast::sharedInstance().view());
        return card ? card->titleLabel()->text() + ' ' + card->textLabel()->text() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !shownCard().isEmpty(); }));
    EXPECT_EQ(shownCard(), QStringLiteral("已连续签到7天，积分 +5"));
    // The wait is given 8000 ms because the home takes the new score after the card has left the
    // screen, not when the reply comes in.
    ASSERT_TRUE(waitUntil([&] { return home->userScore()->signedDays == 7; }, 8000))
        << "the new score is taken when the card has gone";
    // The card has to be gone before the failing sign-in, or the toast read afterwards could still
    // be the old one.
    ASSERT_TRUE(waitUntil([] { return !JurvanToast::sharedInstance().isShowingToast(); }));

    server.faults().inject(QStringLiteral("/api/user/sign"), sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    home->headerViewDidTapCheckinButton(header);
    ASSERT_TRUE(waitUntil([&] { return !home->isSigningIn(); }));
    EXPECT_EQ(toastText(), UserHomeRules::SignInFailedText);
    // The failed attempt did reach the server: one request from before plus this one makes 2.
    EXPECT_EQ(requestsTo("/api/user/sign"), 2);

    home->headerViewDidTapCreditButton(header);
    uitest::settle();
    ASSERT_EQ(openedNames(), QStringList{QStringLiteral("MyIntegralViewController")});
    // The same object is expected, not merely equal values, so the points page needs no score
    // request of its own to show what the home shows.
    EXPECT_EQ(opened.first()->userScore, home->userScore()) << "the points page gets the home's score";
}

// The day's sign-in is taken once: the button reads "今日已签到" as soon as the new score is
// taken, on whatever day that is; shown again, the home reads the score the sign-in gave, and a
// second tap hears the server's refusal.
TEST_F(UserHomePageTest, ADaysSignInIsTakenOnceAndItsPointsStay)
{
    // The app's time and the server's clock are set to the same moment, before anyone signs in. If
    // they differed, the server could record the sign-in on one day while the home compared it
    // with another.
    const QDateTime day = QDateTime::fromString(QStringLiteral("2025-03-10T08:00:00+08:00"), Qt::ISODate);
    const ScopedNow now(day);
    server.clock().setNow(day.toSecsSinceEpoch());
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    JurvanUserHomeTableHeaderView *header = home->headerView();
    EXPECT_EQ(header->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::NotSignedIn);
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("320 积分"));
    home->headerViewDidTapCheckinButton(header);
    // A signed-days value of 7 marks the score taken after the sign-in, so the button is read
    // after that change.
    ASSERT_TRUE(waitUntil([&] { return home->userScore()->signedDays == 7; }, 8000));
    uitest::settle();
    EXPECT_EQ(home->headerView()->checkinButton()->currentTitle(), QStringLiteral("今日已签到"));
    ASSERT_TRUE(waitUntil([] { return !JurvanToast::sharedInstance().isShowingToast(); }));

    // The refresh replaces the score with the server's own answer, which shows that the points
    // were kept there: 320 + 5 = 325.
    home->refresh();
    ASSERT_TRUE(waitUntil([&] { return !home->isRefreshing(); }));
    uitest::settle();
    EXPECT_EQ(home->userScore()->score, 325) << "the score the server answers after the sign-in";
    EXPECT_EQ(header->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::SignedIn);
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("325 积分"));

    // The tap is still sent although the button already reads as signed in; the refusal comes from
    // the server, and the points stay at 325.
    home->headerViewDidTapCheckinButton(header);
    ASSERT_TRUE(waitUntil([&] { return !home->isSigningIn(); }));
    EXPECT_EQ(toastText(), QStringLiteral("今天已经签到过了，明天再来吧"));
    EXPECT_EQ(home->userScore()->score, 325);
}

// Signed out, the home is the guest's: no sign-in or points button, no level, no badge of the
// last user, nothing asked of the server, and its header and its bell open the login page.
TEST_F(UserHomePageTest, SignedOutTheHomeOffersTheLoginPage)
{
    registrations.registerClass(QStringLiteral("JurvanNewLoginViewController"), [this](const ScreenRequest &) {
        auto screen = std::make_unique<OpenedScreen>();
        screen->setObjectName(QStringLiteral("JurvanNewLoginViewController"));
        opened.append(screen.get());
        return screen;
    });
    // Starting from aming's home with its badge showing makes the later checks meaningful: the
    // badge and the score have to be removed, not just never set.
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    EXPECT_FALSE(home->messageCountLabel()->isHidden());

    bool signedOut = false;
    JurvanSDLibrarySession::logoutWithCompletionBlock([&](bool, const std::optional<pf::Error> &) { signedOut = true; });
    // The logout's completion and the home's own change are separate events, so both are awaited
    // before the header is read.
    ASSERT_TRUE(waitUntil([&] { return signedOut && home->isSignedOut(); }));
    uitest::settle();
    JurvanUserHomeTableHeaderView *header = home->headerView();
    EXPECT_TRUE(header->buttonsHidden());
    using Cell = JurvanUserHomeTableHeaderViewCell;
    // The level cell is reused for the hint to sign in, and its detail text has to be emptied
    // along with it.
    EXPECT_EQ(header->cellsView()->cell(Cell::Kind::Level)->textLabel()->text(), UserHomeViewController::SignInHintText);
    EXPECT_EQ(header->cellsView()->cell(Cell::Kind::Level)->detailTextLabel()->text(), QString()) << "no Lv.0";
    EXPECT_TRUE(home->messageCountLabel()->isHidden());
    EXPECT_EQ(home->userScore(), nullptr);

    // The number so far includes the requests made while aming was signed in, so the check is that
    // it does not grow.
    const int counts = requestsTo("/api/user/counts");
    home->refresh();
    // Read straight after refresh(), without settling: for a guest no loading state is entered at
    // all.
    EXPECT_FALSE(home->isRefreshing());
    EXPECT_EQ(requestsTo("/api/user/counts"), counts) << "a guest's counts would only be refused";

    uitest::Finger(window()).tap(header->convertPointTo(header->bounds().center(), nullptr));
    uitest::settle();
    EXPECT_EQ(openedNames(), QStringList{QStringLiteral("JurvanNewLoginViewController")});
    // The login page does not go onto this stack, so the home is still its top screen.
    EXPECT_EQ(stack()->topViewController(), home) << "no profile editor of the guest";

    // Cleared so that the next list holds what the bell opened and nothing from the header's tap.
    // The list keeps QPointers and owns no screen.
    opened.clear();
    uitest::Finger(window()).tap(home->messageButton()->convertPointTo(home->messageButton()->bounds().center(), nullptr));
    uitest::settle();
    EXPECT_EQ(openedNames(), QStringList{QStringLiteral("JurvanNewLoginViewController")});
    EXPECT_EQ(stack()->topViewController(), home) << "no empty message centre of the guest";
}

TEST_F(UserHomePageTest, ARefusedSignInShowsTheServersSentence)
{
    // The sample portal refuses this account's sign-in with a sentence of its own, without a fault
    // being injected.
    signIn(QStringLiteral("xiaoyu"));
    UserHomeViewController *home = openHome();
    // Holding the pointer allows an identity check: a refusal must leave the very same score
    // object in place, not fetch an equal one.
    const auto before = home->userScore();
    home->headerViewDidTapCheckinButton(home->headerView());
    ASSERT_TRUE(waitUntil([&] { return !home->isSigningIn(); }));
    EXPECT_EQ(toastText(), QStringLiteral("今天已经签到过了，明天再来吧"));
    EXPECT_EQ(home->userScore(), before);
    // After a refusal the button must not remain in its running state.
    EXPECT_NE(home->headerView()->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::SigningIn);
}

// The grid follows the order switch and the shown user's rights at each reload; its entries
// open their screens by name.
TEST_F(UserHomePageTest, TheGridFollowsTheOrderSwitchAndOpensItsScreens)
{
    signIn(QStringLiteral("aming"));
    // Set before the home opens, so its first build already sees the switch off. The fixture's
    // destructor puts the old value back.
    WelmAppInfoManager::defaultManager().settings().supportOrderFunction = false;
    UserHomeViewController *home = openHome();
    EXPECT_TRUE(home->shopItemView()->items().isEmpty());
    // No entries means no rows, and the grid takes up no height instead of leaving a gap under the
    // header.
    EXPECT_EQ(home->shopItemView()->frame().height(), 0);

    WelmAppInfoManager::defaultManager().settings().supportOrderFunction = true;
    // The reload alone brings the grid in; the home is neither opened again nor refreshed.
    home->reloadTableView();
    uitest::settle();
    ASSERT_EQ(home->shopItemView()->items().size(), 6) << "aming keeps shops: coupon management too";
    // Six entries make two rows, 2 × 76 = 152, placed directly below the header across the full
    // width of 320.
    EXPECT_EQ(home->shopItemView()->frame(), QRectF(0, home->headerView()->frame().bottom(), 320, 152));
    auto *orders = qobject_cast<JurvanUserHomeShopItemViewCell *>(
        home->shopItemView()->collectionView()->cellForItemAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->textLabel()->text(), QStringLiteral("我的订单"));
    // The badge is aming's count of 2 orders, taken from the reply the home had when it opened.
    EXPECT_EQ(orders->badgeLabel()->text(), QStringLiteral("2"));
    EXPECT_FALSE(orders->badgeLabel()->isHidden());

    uitest::Finger(window()).tap(orders->convertPointTo(orders->bounds().center(), nullptr));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    ASSERT_EQ(topName(), QStringLiteral("PlacedOrderManagementViewController"));
    EXPECT_EQ(stack()->topViewController()->title(), QStringLiteral("我的订单"));
    EXPECT_TRUE(stack()->topViewController()->hidesBottomBarWhenPushed());

    // A merchant's "店铺" opens his shops, not the shop editor. The counts the home asks for as
    // it shows again rebuild the grid under a finger resting on the entry; the lift still opens it.
    sample::ReplyHold counts(server, QStringLiteral("/api/app/counts"));
    // Appearing again makes the home ask for its counts, so the hold on their reply has to be in
    // place before this pop.
    stack()->popToViewController(home, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    // The index path names grid row and column: (1, 0) is the fourth entry, 1 × 3 + 0 = 3 counted
    // from zero.
    auto *shops = qobject_cast<JurvanUserHomeShopItemViewCell *>(
        home->shopItemView()->collectionView()->cellForItemAtIndexPath(pf::IndexPath(1, 0)));
    ASSERT_NE(shops, nullptr);
    ASSERT_EQ(shops->textLabel()->text(), QStringLiteral("店铺"));
    uitest::Finger finger(window());
    // The order matters: finger down on the old cell, reply let through, reload finished, finger
    // up. The cell's position is read before the reply is released, because the reload may replace
    // the cell.
    finger.down(shops->convertPointTo(shops->bounds().center(), nullptr));
    counts.release();
    ASSERT_TRUE(waitUntil([home] { return !home->isRefreshing(); }));
    ASSERT_TRUE(waitForPostedTasks()) << "the badges' reload has run";
    finger.up();
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(topName(), QStringLiteral("CreatedShopListViewController"));

    stack()->popToViewController(home, false);
    // The home's user object is changed in place, so nothing shows until the reload reads it.
    home->user()->shop = false;
    home->reloadTableView();
    EXPECT_EQ(home->shopItemView()->items().size(), 5) << "without rights, no coupon management";
    // The shop right is still off here, so the coupon right by itself is enough for the sixth
    // entry.
    home->user()->coupon = true;
    home->reloadTableView();
    EXPECT_EQ(home->shopItemView()->items().size(), 6) << "coupon rights add coupon management";
}

// The rows are built again from the configuration at each reload: the forum's row, the personal
// columns and More of the tab-bar style.
TEST_F(UserHomePageTest, TheRowsFollowTheConfigurationAtEachReload)
{
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    // The fixture starts without a forum and without personal columns, so the forum's row can come
    // only from the change made below.
    EXPECT_EQ(rowWithText(home, QStringLiteral("我的发帖")), nullptr);
    EXPECT_EQ(rowWithText(home, QStringLiteral("更多")), nullptr);

    auto column = std::make_shared<JurvanClip>();
    column->name = QStringLiteral("溪口便民");
    // All three settings are changed first and one reload picks them up together.
    JurvanAppStatus::sharedInstance().personalColumns = {column};
    JurvanAppStatus::sharedInstance().hasForum = true;
    WelmAppInfoManager::defaultManager().setNaviStyle(UserHomeRules::kTabBarNaviStyle);
    home->reloadTableView();
    EXPECT_NE(rowWithText(home, QStringLiteral("我的发帖")), nullptr);
    EXPECT_NE(rowWithText(home, QStringLiteral("溪口便民")), nullptr);
    pf::TableViewCell *more = rowWithText(home, QStringLiteral("更多"));
    ASSERT_NE(more, nullptr);
    uitest::Finger(window()).tap(more->convertPointTo(more->bounds().center(), nullptr));
    uitest::settle();
    auto *list = qobject_cast<MoreTabViewController *>(stack()->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), QStringLiteral("更多"));
    // A fresh home, its counts answered, so no reply rebuilds the rows under the tap.
    stack()->popToRootViewController(false);
    // After the pop this is a new object; the old pointer must not be used from here on.
    home = openHome();
    pf::TableViewCell *liked = rowWithText(home, QStringLiteral("我的喜欢"));
    ASSERT_NE(liked, nullptr);
    uitest::Finger(window()).tap(liked->convertPointTo(liked->bounds().center(), nullptr));
    uitest::settle();
    ASSERT_EQ(openedNames(), QStringList{QStringLiteral("MessagesViewController")});
    // The screen name alone would not prove the right list was opened, so the request type and the
    // title it was given are checked as well.
    EXPECT_EQ(opened.first()->requestType, 2);
    EXPECT_EQ(opened.first()->title(), QStringLiteral("我的喜欢"));
}

// Only a usable value changes the home: a level above 0, a stored object that is a user.
TEST_F(UserHomePageTest, NotificationsChangeTheHomeOnlyWithUsableValues)
{
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    // Kept to check later that unusable notifications leave the same user object in place.
    const std::shared_ptr<JurvanUser> shown = home->user();
    ASSERT_EQ(shown->level, 5);
    auto &center = pf::NotificationCenter::defaultCenter();
    // "0" and -2 are not above zero, "高" is no number and the last value is invalid. None may
    // touch the level of the user or of the score, which are separate objects.
    for (const QVariant &level : {QVariant(QStringLiteral("0")), QVariant(QStringLiteral("高")), QVariant(-2), QVariant()}) {
        center.post(UserLevelDidChangeNotification, {}, {{QStringLiteral("level"), level}});
        uitest::settle();
        EXPECT_EQ(home->user()->level, 5) << level.toString().toStdString();
        EXPECT_EQ(home->userScore()->level, 5) << level.toString().toStdString();
    }
    // The level may arrive as text: "6" is read as the number 6 and goes into both the user and
    // the score.
    center.post(UserLevelDidChangeNotification, {}, {{QStringLiteral("level"), QStringLiteral("6")}});
    uitest::settle();
    EXPECT_EQ(home->user()->level, 6);
    EXPECT_EQ(home->userScore()->level, 6);

    // First no stored object at all, then a score wrapped in the pointer type that a user would
    // also come in; the second can be told apart only by the type of the object inside.
    center.post(JurvanSDLibraryAccount::NewUserDidStoreNotification);
    center.post(JurvanSDLibraryAccount::NewUserDidStoreNotification, QVariant::fromValue(pf::CodingPtr(home->userScore())));
    uitest::settle();
    EXPECT_EQ(home->user(), shown);
    // A copy is renamed, so the object the home is showing does not change by itself; the new
    // title can come only from the home taking the newly stored user.
    auto renamed = std::make_shared<JurvanUser>(*shown);
    renamed->userName = QStringLiteral("溪畔阿明二");
    JurvanSDLibraryAccount::setCurrentUser(renamed, true);
    uitest::settle();
    EXPECT_EQ(home->user(), renamed);
    EXPECT_EQ(home->navigationBar()->title(), QStringLiteral("溪畔阿明二"));
}

// A personal column opens by its type: search and settings presented in a stack of their own;
// any other type opens nothing.
TEST_F(UserHomePageTest, APersonalColumnOpensByItsType)
{
    const auto column = [](const char *name, double type) {
        auto made = std::make_shared<JurvanClip>();
        made->name = QString::fromUtf8(name);
        made->type = type;
        return made;
    };
    // The columns are in place before the home is built. The first two types, 5 and 13, have a
    // screen; 99 stands for a type the home does not know.
    JurvanAppStatus::sharedInstance().personalColumns = {column("搜索本地", 5), column("设置中心", 13),
                                                        column("未知栏目", 99)};
    WelmAppInfoManager::defaultManager().setNaviStyle(UserHomeRules::kTabBarNaviStyle);
    signIn(QStringLiteral("aming"));
    // A null screen name marks the column that must open nothing.
    const QList<std::pair<const char *, QString>> cases{{"搜索本地", QStringLiteral("SearchArticlesViewController")},
                                                        {"设置中心", QStringLiteral("SettingsViewController")},
                                                        {"未知栏目", QString()}};
    for (const auto &[name, screen] : cases) {
        // A fresh home each time, its counts answered, so no reply rebuilds the rows under the tap.
        stack()->popToRootViewController(false);
        UserHomeViewController *home = openHome();
        opened.clear();
        pf::TableViewCell *row = rowWithText(home, QString::fromUtf8(name));
        ASSERT_NE(row, nullptr) << name;
        uitest::Finger(window()).tap(row->convertPointTo(row->bounds().center(), nullptr));
        uitest::settle();
        // Looked up on the stack itself: these screens are presented over it in a navigation
        // controller and not pushed onto it.
        auto *presented = qobject_cast<pf::NavigationController *>(stack()->presentedViewController());
        if (screen.isNull()) {
            EXPECT_EQ(presented, nullptr) << name;
            EXPECT_TRUE(opened.isEmpty()) << name;
            continue;
        }
        ASSERT_NE(presented, nullptr) << name;
        EXPECT_EQ(openedNames(), QStringList{screen});
        EXPECT_EQ(presented->topViewController(), opened.first().data()) << name;
        // Dismissed once its presentation has come to rest.
        ASSERT_TRUE(waitUntil([&] {
            // The call is repeated at each check until the stack presents nothing, so a dismissal
            // that has no effect yet is simply tried again.
            presented->dismissViewController(false);
            return !stack()->presentedViewController();
        })) << name;
    }
}

// New counts from the counts store reach the grid's badges, unless the home's own order counts
// are on their way: their reply decides then.
TEST_F(UserHomePageTest, NewCountsReachTheGridUnlessTheOrderCountsAreOnTheirWay)
{
    WelmAppInfoManager::defaultManager().settings().supportOrderFunction = true;
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    auto &counts = JurvanNotificationCenter::defaultCenter();
    // Builds counts in the nested form the store is given here, {"user": {"orders": …, "shops":
    // …}}, with each value free to be a number or a text.
    const auto reply = [](const QJsonValue &orders, const QJsonValue &shops) {
        return QJsonObject{{QStringLiteral("user"), QJsonObject{{QStringLiteral("orders"), orders},
                                                                {QStringLiteral("shops"), shops}}}};
    };
    // The store is shared and may hold values from before, so it is set to zero first; 7 and "4"
    // are then a real change.
    counts.disposeCountsInfo(reply(0, 0));
    // One count is a number and the other a text; both reach the badges as text.
    counts.disposeCountsInfo(reply(7, QStringLiteral("4")));
    uitest::settle();
    EXPECT_EQ(home->ordersBadge(), QStringLiteral("7"));
    EXPECT_EQ(home->shopsBadge(), QStringLiteral("4"));

    // The two-second delay keeps the home's own request open while the store's new counts of 9 and
    // "5" arrive.
    server.faults().inject(QStringLiteral("/api/app/counts"), sample::Fault::delayed(2s).limitedTo(1));
    home->refresh();
    counts.disposeCountsInfo(reply(9, QStringLiteral("5")));
    uitest::settle();
    EXPECT_EQ(home->ordersBadge(), QStringLiteral("7")) << "ignored while the order counts are on their way";
    // The delayed reply then sets the server's counts.
    ASSERT_TRUE(waitUntil([home] { return home->ordersBadge() == QStringLiteral("2"); }));
    EXPECT_EQ(home->shopsBadge(), QStringLiteral("120"));
    // Back to zero, so the shared store carries no counts from this test into the next.
    counts.disposeCountsInfo(reply(0, 0));
}

// A shop created from my home's 店铺 item is announced by the "我的店铺" list that the road ends in,
// once its shops are in: said before, the list's loading toast would take the word away at once.
TEST_F(UserHomePageTest, AShopCreatedFromTheHomeIsAnnouncedOnceMyShopsAreIn)
{
    registrations.registerClass(QStringLiteral("CreatedShopListViewController"),
                                [](const ScreenRequest &) { return std::make_unique<CreatedShopListViewController>(); });
    registrations.registerClass(QStringLiteral("ShopEditViewController"),
                                [](const ScreenRequest &) { return std::make_unique<OpenedScreen>(); });
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    // The type is all that is set on this item: the tap is decided by it together with the user's
    // shop right.
    auto item = std::make_shared<JurvanUserHomeShopItem>();
    item->type = JurvanUserHomeShopItem::Shop;
    // The shop's status picks the sentence: 1 announces a created shop, 11 one that is still in
    // review.
    for (const auto &[status, text] : {std::pair{1, CreatedShopListViewController::CreatedText},
                                       std::pair{11, CreatedShopListViewController::CreatedInReviewText}}) {
        // In the second round this leaves the shop list of the first and brings the home back.
        stack()->popToViewController(home, false);
        uitest::settle();
        // A user with a bound phone and no shop yet (the home refreshes the user after a creation).
        const auto user = JurvanSDLibraryAccount::getCurrentUser();
        // Without a shop the entry leads to creating one; had the right been left on, the tap
        // would open the shop list directly.
        user->shop = false;
        user->phoneNumber = QStringLiteral("13800000000");
        // The home's handler is called directly, with no grid, so the test does not depend on the
        // entry's cell being laid out.
        home->simpleGridViewDidSelectedItem(nullptr, item);
        ASSERT_TRUE(waitUntil([&] { return stack()->topViewController() != home; })) << "the shop editor opens";
        pf::ViewController *editor = stack()->topViewController();
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = QStringLiteral("7003");
        shop->status = status;
        // The notification carries the new shop as its object and names the editor it came from,
        // after which the list is expected on top of the stack.
        pf::NotificationCenter::defaultCenter().post(
            JurvanFormViewControllerDidCreateFormNotification, QVariant::fromValue(pf::CodingPtr(shop)),
            {{QStringLiteral("viewController"), QVariant::fromValue<QObject *>(editor)}});
        uitest::settle();
        auto *shops = qobject_cast<CreatedShopListViewController *>(stack()->topViewController());
        ASSERT_NE(shops, nullptr);
        EXPECT_EQ(shops->title(), QStringLiteral("我的店铺"));
        // The shops must have arrived before the toast is read, since the announcement waits for
        // them.
        ASSERT_TRUE(waitUntil([&] { return shops->rules().count() > 0; }));
        uitest::settle();
        EXPECT_EQ(toastText(), text) << "status " << status;
        // Waiting here also protects the next round: if the stored user were replaced later, the
        // shop right and phone number set at the top of the loop would be lost with the old
        // object. Holding the old pointer keeps its address from being reused, so the comparison
        // is reliable.
        ASSERT_TRUE(waitUntil([&] { return JurvanSDLibraryAccount::getCurrentUser() != user; }))
            << "the home stores the user the server now answers";
    }
}

} // namespace
