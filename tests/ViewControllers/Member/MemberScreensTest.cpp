/*
 * Drives the membership screens against a sample server and checks what the user sees, which
 * requests go out and what is kept after a refusal or a lost answer. A test normally signs in,
 * pushes one screen, taps by calling the screen's own methods, answers the alert and waits for the
 * outcome before it asserts. push() builds a new root stack on each call, while the server with
 * its memberships and recorded requests lasts for the whole test, so request counts add up. Checks
 * that something did not happen come after a wait for a toast, an alert or a screen change; made
 * earlier, they would pass before the answer arrived.
 */
#include "ViewControllers/Member/MemberScreensTestSupport.h"

#include "Core/Model/JurvanShopMember.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/TableView.h"
#include "UICategories/UIButtonCellLikeButton.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/Member/FormMemberIntroEditViewController.h"
#include "ViewControllers/Seller/Member/FormMemberListViewController.h"
#include "ViewControllers/Seller/Member/MemberCardDetailViewController.h"
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"
#include "ViewControllers/Seller/Member/MemberIntroViewController.h"
#include "ViewControllers/Seller/Member/MemberMessageRules.h"
#include "ViewControllers/Seller/Member/MyMemberCardListViewController.h"
#include "ViewControllers/Seller/Member/SendMemberMessageViewController.h"
#include "ViewControllers/Seller/Member/ShopMemberManageViewController.h"
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserBaseTableViewCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"
#include "support/LostAnswer.h"

namespace {

using membertest::MemberScreenTest;

class MemberScreensTest : public MemberScreenTest
{
protected:
    // Statuses taken from the notification's object, in order of arrival. It stays empty in a test
    // that does not call observeStatus().
    QList<int> statuses;
    // Registration identity of the handler. It is declared after the list the handler writes to,
    // so it is destroyed first.
    QObject observer;
    // Has to run before the tap whose change a test wants to see, as earlier notifications are not
    // recorded.
    void observeStatus()
    {
        pf::NotificationCenter::defaultCenter().addObserver(&observer, MemberIntroViewControllerDidChangeStatusNotification,
                                                            [this](const pf::Notification &note) {
                                                                statuses.append(note.object().toInt());
                                                            });
    }
};

// Walks from the list to a card's detail and back: cancelling sends nothing, confirming leaves the
// shop, closes the detail screen and shortens the list.
TEST_F(MemberScreensTest, MemberCardsListTheUsersShopsAndLeavingDropsTheCard)
{
    signIn(QStringLiteral("aming"));
    auto *list = push(new MyMemberCardListViewController);
    ASSERT_TRUE(waitUntil([list] { return list->memberForms().size() == 2; }));
    uitest::settle();
    // The spacer stands between cards and takes a row of its own: two cards give 3 rows, and the
    // single card left at the end gives 1.
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 3) << "two cards and one spacer";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("我的会员卡"), QStringLiteral("会员介绍"),
                                               QStringLiteral("入会享九五折")}));
    shot(QStringLiteral("member_cards"));

    // Row 0 is a card; with two cards the spacer is row 1.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    auto *detail = qobject_cast<MemberCardDetailViewController *>(top());
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([&] {
        return uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("查看会员卡"), QStringLiteral("退出会员")});
    }));
    shot(QStringLiteral("member_card_detail"));

    // Index 0 of the alert cancels and index 1 confirms, here and in the other tests.
    // answerAlert() lets the events settle, so a request sent in spite of the cancel would be
    // recorded by the next check.
    detail->buttonTapped();
    ASSERT_TRUE(answerAlert(0)) << "cancel";
    EXPECT_TRUE(requestsTo("order/removeMember").isEmpty());
    detail->buttonTapped();
    ASSERT_TRUE(answerAlert(1));
    // The detail screen returns by itself after the server's answer, and the list has dropped the
    // card without the test reloading it.
    ASSERT_TRUE(waitUntil([&] { return top() == list; }));
    EXPECT_EQ(list->memberForms().size(), 1);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
}

TEST_F(MemberScreensTest, ARefusedLeaveKeepsTheCardAndTheScreen)
{
    signIn(QStringLiteral("aming"));
    auto *detail = new MemberCardDetailViewController;
    detail->setForm(shop(QStringLiteral("6004"))); // not a member there: the server refuses
    push(detail);
    QObject watcher;
    int removals = 0;
    // The notification tells other screens to drop a card, so a refused leave must not post it.
    pf::NotificationCenter::defaultCenter().addObserver(&watcher, MemberCardDetailViewController::MemberRemovedSucceedNotification,
                                                        [&](const pf::Notification &) { ++removals; });
    detail->buttonTapped();
    ASSERT_TRUE(answerAlert(1));
    // Waiting for the toast proves that the refusal has arrived; only then do zero removals and an
    // unchanged top screen mean anything.
    EXPECT_TRUE(toastSays(MemberCardDetailViewController::FailedText));
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(top(), detail);
}

// Status 1 is a page that offers joining and 2 one that offers leaving. The page is given no
// status here, so it has to ask the server first.
TEST_F(MemberScreensTest, TheMembershipPageAsksTheStatusAndJoinsThenLeaves)
{
    signIn(QStringLiteral("aming"));
    // Registered before the push, so that the final list also shows whether the first fetched
    // status is announced.
    observeStatus();
    auto *page = new MemberIntroViewController;
    page->setForm(shop(QStringLiteral("6005"), true, QStringLiteral("入会享九五折，生日当月送小礼物。")));
    push(page);
    // The button does not exist until the status is known, so its appearance marks the end of the
    // first request.
    ASSERT_TRUE(waitUntil([page] { return page->button() != nullptr; }));
    EXPECT_EQ(page->memberStatus(), 1);
    EXPECT_TRUE(page->indicateMemberView()->isHidden());
    const qreal barBottom = page->navigationBar()->frame().bottom();
    // The title starts 15 points below the bar while the member banner is hidden and 55 below it
    // once the banner shows, so joining moves the text down by 40.
    EXPECT_EQ(page->memberIntroTitleLabel()->frame().top(), barBottom + 15);
    EXPECT_EQ(UIButtonCellLikeButton::cellLikeLabel(page->button())->text(), QStringLiteral("加入会员"));
    shot(QStringLiteral("member_page_not_member"));

    page->buttonTapped();
    ASSERT_TRUE(answerAlert(1));
    ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == 2; }));
    EXPECT_FALSE(page->indicateMemberView()->isHidden());
    EXPECT_EQ(page->memberIntroTitleLabel()->frame().top(), barBottom + 55);
    // The button's label changes colour as well as text when it turns from joining to leaving.
    EXPECT_EQ(UIButtonCellLikeButton::cellLikeLabel(page->button())->textColor(),
              JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("e")));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {MemberIntroViewController::BannerText, QStringLiteral("退出会员")}));
    shot(QStringLiteral("member_page_member"));

    page->buttonTapped();
    ASSERT_TRUE(answerAlert(1));
    ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == 1; }));
    // Only the two changes are announced: the join gives 2 and the leave gives 1. The status 1
    // found on opening posts nothing.
    EXPECT_EQ(statuses, (QList<int> {2, 1}));
}

// A join the server refuses says why when the server said it; a failed request says to try
// again. Either way the status stays.
TEST_F(MemberScreensTest, ARefusedJoinSaysWhatTheServerSaid)
{
    signIn(QStringLiteral("aming"));
    // In the first case the server answers with its own reason, which is shown as it is. In the
    // second no answer comes back, so the page falls back on its own text.
    const struct
    {
        bool connectionDrops;
        QString text;
    } cases[] = {{false, QStringLiteral("店铺不存在")}, {true, MemberIntroViewController::FailedText}};
    for (const auto &refusal : cases) {
        // The fault is not cleared inside the loop, so the case that needs it has to be the last.
        if (refusal.connectionDrops)
            server.faults().inject("/api/order/joinMember", sample::Fault::of(sample::Fault::Kind::DropConnection));
        auto *page = new MemberIntroViewController;
        page->setForm(shop(QStringLiteral("5999"), true)); // no such shop on the server
        // A status set before the push offers joining at once, with no status request first.
        page->setMemberStatus(1);
        push(page);
        page->buttonTapped();
        ASSERT_TRUE(answerAlert(1));
        EXPECT_TRUE(toastSays(refusal.text)) << refusal.text.toStdString();
        EXPECT_EQ(page->memberStatus(), 1);
    }
}

// The server makes the join but its answer is lost (dropped, 500, never): the page looks at the
// status before anything else, shows the membership it found and offers leaving, so the server
// got one join. A join found not made is offered again, and its tap sends it once more.
TEST_F(MemberScreensTest, AJoinWhoseAnswerIsLostIsLookedForAndNeverSentTwice)
{
    using sample::Fault;
    signIn(QStringLiteral("aming"));
    observeStatus();
    // Each turn joins and then leaves the same shop, so the next one starts without a membership
    // again.
    for (const LostAnswer &lost : LostAnswers) {
        SCOPED_TRACE(lost.moment);
        const LostAnswerClock clock(lost, server, QStringLiteral("/api/order/joinMember"));
        // The leave that ends a turn adds a 1 to the list, which would spoil the next turn's
        // expected {2}.
        statuses.clear();
        auto *page = new MemberIntroViewController;
        page->setForm(shop(QStringLiteral("6005"), true));
        page->setMemberStatus(1);
        push(page);
        // Requests of earlier turns stay recorded, so the count is compared with this one: the
        // second turn starts at 1 and must end at 2.
        const qsizetype joins = requestsTo("order/joinMember").size();
        server.faults().inject("/api/order/joinMember", Fault::of(lost.fault));

        page->buttonTapped();
        ASSERT_TRUE(answerAlert(1));
        // Lets the bound for an answer pass, so that the case whose answer never comes is also
        // settled by the page's own look at the status.
        ASSERT_TRUE(clock.outwait(UncertainSend::kAnswerBound));
        ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == 2; }));
        EXPECT_EQ(statuses, QList<int>{2});
        EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("退出会员")}))
            << "the next tap offered is leaving";
        EXPECT_EQ(requestsTo("order/joinMember").size(), joins + 1) << "one join reached the server";

        // Removes this turn's fault before the leave, so the leave and the next turn do not run
        // with it.
        server.faults().clearAll();
        page->buttonTapped();
        ASSERT_TRUE(answerAlert(1));
        ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == 1; })) << "one leave ends the membership";
        EXPECT_EQ(requestsTo("order/joinMember").size(), joins + 1);
    }
}

// Covers the two other ends of a lost join. If the look finds no membership, the join is offered
// afresh; if the look itself fails, the page keeps the join as undecided and the next tap only
// looks again.
TEST_F(MemberScreensTest, AJoinFoundNotMadeIsOfferedAgainAndAFailedLookIsMadeAgain)
{
    using sample::Fault;
    signIn(QStringLiteral("aming"));
    auto *page = new MemberIntroViewController;
    page->setForm(shop(QStringLiteral("6005"), true));
    page->setMemberStatus(1);
    push(page);

    // Lost before the server made it: the look finds no membership and the join is offered again.
    server.faults().inject("/api/order/joinMember", Fault::of(Fault::Kind::DropConnection).limitedTo(1));
    page->buttonTapped();
    ASSERT_TRUE(answerAlert(1));
    EXPECT_TRUE(toastSays(MemberIntroViewController::FailedText));
    // One look in all: the status set before the push made the page ask nothing on opening, so
    // this request comes from the lost join.
    EXPECT_EQ(requestsTo("order/isMember").size(), 1);
    EXPECT_EQ(page->memberStatus(), 1);

    // Made, answer lost, and the look fails too: the next tap looks again and sends nothing.
    server.faults().inject("/api/order/joinMember", Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    // Unlike the join's fault this one has no limit of one request, so looks keep failing until it
    // is cleared below.
    server.faults().inject("/api/order/isMember", Fault::of(Fault::Kind::ServerError));
    page->buttonTapped();
    ASSERT_TRUE(answerAlert(1));
    // A different text from the one above: there the look showed that no join was made, here
    // nobody knows yet. The status is 1 in both cases, so the text is what tells them apart.
    EXPECT_TRUE(toastSays(MemberIntroViewController::UncheckedText));
    EXPECT_EQ(page->memberStatus(), 1);
    server.faults().clear("/api/order/isMember");
    page->buttonTapped();
    // Checked straight after the tap. An alert here would mean that the page had forgotten the
    // undecided join and was about to send another.
    EXPECT_EQ(shownAlert(), nullptr) << "no question: the same join is looked for";
    ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == 2; }));
    // Dropped joins are recorded too, so the count covers both attempts, and the third tap has
    // added none.
    EXPECT_EQ(requestsTo("order/joinMember").size(), 2) << "the first made nothing, the second one membership";
}

// The refusal's number equals the status of a non-member. A page that read it without checking for
// the refusal would show a join button; this one keeps status 0 and makes no button.
TEST_F(MemberScreensTest, ARefusedStatusLeavesThePageEmpty)
{
    // Nobody signed in: the server's refusal carries "result" 1, which is no membership.
    auto *page = new MemberIntroViewController;
    page->setForm(shop(QStringLiteral("6001"), true));
    push(page);
    EXPECT_TRUE(toastSays(MemberIntroViewController::FetchFailedText));
    EXPECT_EQ(page->button(), nullptr);
    EXPECT_EQ(page->memberStatus(), 0);
}

TEST_F(MemberScreensTest, TheMembersListPagesTheThousandMembersAndCounts)
{
    signIn(QStringLiteral("aming"));
    auto *list = new FormMemberListViewController;
    list->setForm(shop(QStringLiteral("6006")));
    push(list);
    ASSERT_TRUE(waitUntil([list] { return list->page().members().size() == 20; }));
    uitest::settle();
    // The total is the server's count of members, not the number loaded so far, which is 20.
    EXPECT_EQ(list->page().total(), 1000);
    EXPECT_TRUE(list->rightButton()->isEnabled());
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("你当前共有1000位会员"), QStringLiteral("加入日期: ")}));
    shot(QStringLiteral("member_list"));

    list->refreshFooterDidTriggerRefresh(list->footerView());
    // Asked right after the trigger, before any answer can be handled: the footer must report
    // loading at once.
    EXPECT_TRUE(list->refreshFooterDataSourceIsLoading(list->footerView()));
    ASSERT_TRUE(waitUntil([list] { return list->page().members().size() == 40; }));
    // The offset is the number of members already loaded: 20 are held, so the next page starts at
    // 20 and brings the list to 40.
    EXPECT_EQ(requestsTo("order/members").last().param(QStringLiteral("offset")), QStringLiteral("20"));

    // The screen gets only the cell and has to work out the member from it; row 0 must lead to the
    // first member of the page.
    list->couponUserTableViewCellDidClickMessageIcon(
        qobject_cast<JurvanCouponUserBaseTableViewCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0))));
    uitest::settle();
    // The fixture notes every screen opened by name in this list. The assert guards last(), which
    // must not be called on an empty list.
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last()->className, QStringLiteral("PublicViewController"));
    EXPECT_EQ(opened.last()->taskId, list->page().members().first()->userId);
}

// The label for a shop without members must stay absent, or an owner would take a failure for an
// empty shop. The right button stays disabled, as no members were loaded.
TEST_F(MemberScreensTest, ARefusedMembersListIsAFailureNotAnEmptyList)
{
    signIn(QStringLiteral("xiaoyu")); // not the owner of 6006
    auto *list = new FormMemberListViewController;
    list->setForm(shop(QStringLiteral("6006")));
    push(list);
    EXPECT_TRUE(toastSays(FormMemberListViewController::FailedText));
    EXPECT_EQ(list->noMemberLabel(), nullptr);
    EXPECT_FALSE(list->rightButton()->isEnabled());
}

TEST_F(MemberScreensTest, TheMessageCounterWarnsAndOnlyASendableTextGoesOut)
{
    signIn(QStringLiteral("aming"));
    auto *screen = new SendMemberMessageViewController;
    screen->setShopId(QStringLiteral("6003"));
    push(screen);
    screen->textView()->setText(QStringLiteral("本周六全场水果八折，会员再享九五折，欢迎到店选购新鲜杨梅和荔枝！数量有限先到先得，售完即止。"));
    // Guards the test's own text: shortened to 42 characters or fewer, it would no longer reach
    // the over-limit case.
    ASSERT_GT(screen->textView()->text().size(), 42);
    screen->textViewDidChange(screen->textView());
    uitest::settle();
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("/42")}));
    shot(QStringLiteral("member_message_over_limit"));
    // Too long a text does not disable the button; the limit is enforced at the tap, which
    // explains itself in an alert.
    ASSERT_TRUE(screen->rightButton()->isEnabled());
    screen->navigationRightButtonTapped();
    ASSERT_TRUE(waitUntil([this] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->title(), MemberMessageRules::TooLongText);
    // shownAlert() finds whichever alert is in the window, so this one has to go before the next
    // tap or the next wait would accept it.
    shownAlert()->dismissWithClickedButtonIndex(0, false);

    // Three spaces are well inside the limit but count as blank.
    screen->textView()->setText(QStringLiteral("   "));
    screen->navigationRightButtonTapped();
    ASSERT_TRUE(waitUntil([this] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->title(), MemberMessageRules::BlankText);
    shownAlert()->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(requestsTo("order/message").isEmpty());

    screen->textView()->setText(QStringLiteral("杨梅到货了"));
    // Both taps come before any answer is handled. The first disables the button and the second
    // must be ignored, which the single recorded request confirms.
    screen->navigationRightButtonTapped();
    screen->navigationRightButtonTapped();
    EXPECT_FALSE(screen->rightButton()->isEnabled());
    // Asks for the class of the top screen and leaves the old pointer alone, because the popped
    // screen may already be deleted.
    ASSERT_TRUE(waitUntil([this] { return top() != nullptr && qobject_cast<SendMemberMessageViewController *>(top()) == nullptr; }));
    EXPECT_TRUE(toastSays(SendMemberMessageViewController::SentText)) << "told over the screen it returned to";
    ASSERT_EQ(requestsTo("order/message").size(), 1);
    EXPECT_EQ(requestsTo("order/message").first().param(QStringLiteral("text")), QStringLiteral("杨梅到货了"));
}

TEST_F(MemberScreensTest, OpeningTheFunctionThroughTheEditorRedrawsManagement)
{
    signIn(QStringLiteral("aming"));
    // The management screen, the editor and this test share one shop record, so the checks after
    // saving read what the editor wrote into it. The intro is set although the function is closed,
    // to see that the editor hides it.
    auto form = shop(QStringLiteral("6006"), false, QStringLiteral("旧介绍"));
    auto *manage = new ShopMemberManageViewController;
    manage->setForm(form);
    push(manage);
    ASSERT_TRUE(manage->headerLabel());
    EXPECT_EQ(manage->headerLabel()->text(), ShopMemberManageViewController::NotOpenedText);
    EXPECT_FALSE(manage->footerLabel()->isHidden());
    EXPECT_EQ(manage->tableView()->numberOfRowsInSection(0), 1);

    // Opens and abandons the editor twice before the real edit, so the later count of one request
    // also covers editors left unsaved.
    for (int i = 0; i < 2; ++i) {
        manage->gotoEditMemberIntro();
        ASSERT_TRUE(uitest::waitForRest(&window()));
        // Without a pushed editor the pop below would take the management screen off instead.
        ASSERT_NE(top(), manage);
        stack->popViewController(false);
        ASSERT_TRUE(uitest::waitForRest(&window()));
    }
    manage->gotoEditMemberIntro();
    ASSERT_TRUE(uitest::waitForRest(&window()));
    auto *editor = qobject_cast<FormMemberIntroEditViewController *>(top());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->textView()->text().isEmpty()) << "the old intro of a closed function is not shown";
    EXPECT_FALSE(editor->placeHolder()->isHidden());
    shot(QStringLiteral("member_intro_editor"));

    // The blanks and line breaks around the text are to be trimmed before sending; the request and
    // the record are both compared with the bare text.
    editor->textView()->setText(QStringLiteral(" \n会员九折，生日送花\n "));
    editor->saveButtonTapped();
    editor->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return top() == manage; }));
    ASSERT_EQ(requestsTo("order/openMember").size(), 1) << "a second tap while saving sends nothing";
    EXPECT_EQ(requestsTo("order/openMember").first().param(QStringLiteral("intro")), QStringLiteral("会员九折，生日送花"));
    EXPECT_TRUE(form->memberFunctionOpened);
    EXPECT_EQ(form->memberIntro, QStringLiteral("会员九折，生日送花"));
    EXPECT_EQ(manage->headerLabel()->text(), ShopMemberManageViewController::OpenedText);
    EXPECT_TRUE(manage->footerLabel()->isHidden());
    EXPECT_EQ(manage->tableView()->numberOfRowsInSection(0), 2);
    // Opening the function adds a second row of 45 points, and the table grows with it: 2 * 45 +
    // 0.2 = 90.2.
    EXPECT_EQ(manage->tableView()->frame().height(), 2 * 45 + 0.2);
    shot(QStringLiteral("member_manage_opened"));
}

TEST_F(MemberScreensTest, ARefusedIntroPostsNothingAndKeepsTheText)
{
    signIn(QStringLiteral("xiaoyu")); // not the owner
    auto *editor = new FormMemberIntroEditViewController;
    editor->setForm(shop(QStringLiteral("6006")));
    push(editor);
    QObject watcher;
    int posted = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&watcher, FormMemberIntroEditViewController::FormMemberIntroUpdatedNotification,
                                                        [&](const pf::Notification &) { ++posted; });
    editor->textView()->setText(QStringLiteral("九折"));
    editor->saveButtonTapped();
    EXPECT_TRUE(toastSays(FormMemberIntroEditViewController::FailedText));
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(top(), editor);
    EXPECT_EQ(editor->textView()->text(), QStringLiteral("九折"));
    // A tap during saving is ignored, so the flag must be cleared after a failure or the user
    // could not try again with the text still there.
    EXPECT_FALSE(editor->isSaving());
}

} // namespace
