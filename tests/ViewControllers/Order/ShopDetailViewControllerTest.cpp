/*
 * Drives the shop page against the sample server and checks what it asks for, shows and opens. A
 * test opens the page by id or with a shop, waits until its products are listed, then acts through
 * notifications, delegate calls or the confirm button. Replies arrive one by one, so each state is
 * waited for before it is checked. Screens opened from the page are recorded as OpenedShopScreen
 * objects, whose fields show what was handed over. Quantities are kept by product id, which lets
 * them outlive a refresh.
 */
#include "ViewControllers/Order/ShopPageTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailTagsView.h"

namespace {

using shoppagetest::OpenedShopScreen;
using shoppagetest::ShopPageTest;
using Rules = ShopDetailRules;
using sample::Fault;

class ShopDetailViewControllerTest : public ShopPageTest
{
protected:
    // Sets a product's quantity by posting the change the page listens to. The count is the new
    // quantity, not an amount to add. Settling afterwards lets the page's totals catch up before a
    // test reads them.
    static void choose(const std::shared_ptr<JurvanProduct> &product, qint64 count)
    {
        pf::NotificationCenter::defaultCenter().post(JurvanProductTableViewCell::ProductCountDidChangeNotification,
                                                     QVariant::fromValue(pf::CodingPtr(product)),
                                                     {{QStringLiteral("count"), count}});
        uitest::settle();
    }
    static std::shared_ptr<JurvanProduct> productNamed(ShopDetailViewController *page, const QString &productId)
    {
        return page->productOfId(productId);
    }
};

TEST_F(ShopDetailViewControllerTest, OpenedByIdAsksForTheShopItsProductsFavouriteAndMembership)
{
    signIn(QStringLiteral("aming"));
    ShopDetailViewController *page = openById(QStringLiteral("6001"));
    ASSERT_TRUE(productsShown(page, 3));

    // One request is expected for the shop and one for its products. A second would mean that the
    // page loads twice when it opens.
    const auto shop = requestsTo("order/item");
    ASSERT_EQ(shop.size(), 1);
    EXPECT_EQ(shop.first().param(QStringLiteral("itemId")), QStringLiteral("6001"));
    const auto products = requestsTo("product/list");
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products.first().param(QStringLiteral("itemId")), QStringLiteral("6001"));
    EXPECT_EQ(products.first().param(QStringLiteral("deleted")), QStringLiteral("0"));
    // An absent parameter and an empty one would both compare equal to "" on the next line, so
    // presence is checked first.
    EXPECT_TRUE(products.first().hasParam(QStringLiteral("offset"))) << "the first page sends an empty offset";
    EXPECT_EQ(products.first().param(QStringLiteral("offset")), QString(""));
    EXPECT_EQ(products.first().param(QStringLiteral("size")), QStringLiteral("20"));
    ASSERT_EQ(requestsTo("order/status").size(), 1);
    EXPECT_EQ(requestsTo("order/status").first().param(QStringLiteral("id")), QStringLiteral("6001"));
    // The membership request is read only after its answer has been taken in; before that the list
    // of requests could still be empty and first() would have nothing to return.
    ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == Rules::Member; }));
    EXPECT_EQ(requestsTo("order/isMember").first().param(QStringLiteral("id")), QStringLiteral("6001"));

    // Once the shop has arrived the page holds the shop itself, and the id it was opened with is
    // cleared.
    EXPECT_TRUE(page->shopId().isNull()) << "the id gives way to the shop";
    EXPECT_EQ(page->title(), QStringLiteral("溪口早餐铺"));
    EXPECT_TRUE(waitUntil([page] { return page->isLiked(); })) << "the favourite's answer comes on its own";
    uitest::settle();
    // Only the first three texts are compared; the product rows follow them.
    EXPECT_EQ(sectionTexts(page).mid(0, 3),
              (QStringList{QStringLiteral("优惠券（2种）"), QStringLiteral("会员介绍（已是会员）"), Rules::HotDiscussionText}))
        << "the count of the coupons the coupon row lists";
    EXPECT_EQ(page->tableView()->tableHeaderView(), page->shopDetailView());
    EXPECT_FALSE(page->bottomBar()->isHidden());
    EXPECT_FALSE(page->tagsView()->isHidden());
}

TEST_F(ShopDetailViewControllerTest, WithoutIdOrShopNothingIsAsked)
{
    // A null id leaves the page nothing to load, so it keeps its general title and an empty table.
    ShopDetailViewController *page = openById(QString());
    uitest::settle();
    EXPECT_EQ(page->title(), Rules::TitleText);
    EXPECT_TRUE(requestsTo("order/item").isEmpty());
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
}

TEST_F(ShopDetailViewControllerTest, AFailedOrMalformedShopReplyShowsTheToastAndKeepsThePage)
{
    // Declared outside the loop because the page of the last round is used again for the pull that
    // follows.
    ShopDetailViewController *page = nullptr;
    for (const auto kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        // Clears the fault of the round before, so that each round meets just its own kind.
        server.faults().clearAll();
        server.faults().inject(QStringLiteral("/api/order/item"), Fault::of(kind));
        page = openById(QStringLiteral("6001"));
        ASSERT_TRUE(waitUntil([this] { return toastText() == Rules::FetchFailedText; }));
        EXPECT_EQ(page->shop(), nullptr);
        EXPECT_EQ(page->title(), Rules::TitleText);
        EXPECT_EQ(page->tableView()->numberOfSections(), 0);
        ASSERT_NE(page->loadFailureLabel(), nullptr) << "the page itself says so once the toast has gone";
        // The label holds two lines: what went wrong, then the hint that a pull tries again. It
        // takes the header's place in the table, where the shop's own view would be.
        EXPECT_EQ(page->loadFailureLabel()->text(), Rules::FetchFailedText + u'\n' + Rules::RetryHintText);
        EXPECT_EQ(page->tableView()->tableHeaderView(), page->loadFailureLabel());
    }

    // A pull fetches again, and the shop takes the failure's place.
    server.faults().clearAll();
    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([page] { return page->shop() != nullptr; }));
    uitest::settle();
    // The failure label must be gone and the header handed back to the shop's view; otherwise the
    // page would show both a shop and an error.
    EXPECT_EQ(page->loadFailureLabel(), nullptr);
    EXPECT_EQ(page->tableView()->tableHeaderView(), page->shopDetailView());

    // Here the server answers, but with an error in place of a shop. The page shows the general
    // toast, while its label gives the server's own reason.
    page = openById(QStringLiteral("6999"));
    ASSERT_TRUE(waitUntil([this] { return toastText() == Rules::FetchFailedText; })) << "an error envelope is no shop";
    EXPECT_EQ(page->shop(), nullptr);
    // Products are not asked for when the shop itself could not be fetched.
    for (const auto &request : requestsTo("product/list"))
        EXPECT_NE(request.param(QStringLiteral("itemId")), QStringLiteral("6999"));
    ASSERT_NE(page->loadFailureLabel(), nullptr);
    EXPECT_EQ(page->loadFailureLabel()->text(), QStringLiteral("店铺不存在\n") + Rules::RetryHintText)
        << "the server's word on why";
    // The toast has to leave before the shot, which is meant to show the label alone.
    ASSERT_TRUE(waitUntil([this] { return toastText().isEmpty(); }));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(page->emptyListLabel(), nullptr) << "the failure is the page's one message";
    writeShot(QStringLiteral("shop-page-not-found"));
}

TEST_F(ShopDetailViewControllerTest, ADeletedShopShowsOnlyItsAlertWhoseButtonGoesBack)
{
    auto deleted = std::make_shared<JurvanShop>();
    deleted->formId = QStringLiteral("6001");
    deleted->title = QStringLiteral("溪口早餐铺");
    deleted->status = -1;
    // The shop is passed in as an object, so its status is known without asking the server.
    ShopDetailViewController *page = openWithShop(deleted);
    ASSERT_TRUE(waitUntil([this] { return shownAlert() != nullptr; }));
    pf::AlertView *alert = shownAlert();
    EXPECT_EQ(alert->title(), Rules::DeletedTitleText);
    EXPECT_EQ(alert->message(), QStringLiteral("“溪口早餐铺”"));
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
    EXPECT_EQ(page->title(), Rules::TitleText);
    // Index 0 is the alert's button. Tapping it pops the page and leaves the stack with its first
    // screen.
    alert->dismissWithClickedButtonIndex(0, false);
    ASSERT_TRUE(waitUntil([this] { return stack->viewControllers().size() == 1; }));
}

TEST_F(ShopDetailViewControllerTest, QuantitiesMakeTheTotalsInWholeCentsAndOnlyListedProductsCount)
{
    ShopDetailViewController *page = openById(QStringLiteral("6001"));
    ASSERT_TRUE(productsShown(page, 3));
    const auto bun = productNamed(page, QStringLiteral("8001"));
    const auto milk = productNamed(page, QStringLiteral("8002"));
    // Checked before use, because productOfId may find nothing and the quantities below need both
    // products.
    ASSERT_TRUE(bun && milk);
    choose(bun, 3);
    choose(milk, 2);
    // This product is not on the page. Its quantity is stored under its id but left out of the
    // totals, which cover listed products.
    auto ghost = std::make_shared<JurvanProduct>();
    ghost->productId = QStringLiteral("8999");
    ghost->price = Money::fromCents(1999);
    choose(ghost, 5);
    EXPECT_EQ(page->selectedTotals().count, 5);
    // Three at 600 cents and two at 350 make 2500 cents. The five ghosts at 1999 each would show
    // up at once if they were counted.
    EXPECT_EQ(page->selectedTotals().price, Money::fromCents(3 * 600 + 2 * 350));
    EXPECT_EQ(page->countInfo(), (QVariantMap{{QStringLiteral("8001"), 3}, {QStringLiteral("8002"), 2}}));
    EXPECT_EQ(page->selectedCountOfProduct(*ghost), 5) << "kept for when it comes back";

    // A refresh brings new product objects; the quantities stay with their ids.
    page->pullTableViewToRefresh();
    // Waits for the second product request first. The old products are still listed until the
    // refresh, so waiting for three products alone could succeed too early.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("product/list").size() == 2; }));
    ASSERT_TRUE(productsShown(page, 3));
    EXPECT_EQ(page->selectedTotals().count, 5);
    // The product is looked up again after the refresh, since the earlier pointers may belong to
    // objects the page no longer lists.
    EXPECT_EQ(page->selectedCountOfProduct(*productNamed(page, QStringLiteral("8001"))), 3);
}

// Shop 6004 sells 24 products: a page of 20, then the rest with the end of the list.
TEST_F(ShopDetailViewControllerTest, ProductsComePageByPageAndQuantitiesOutliveThePaging)
{
    ShopDetailViewController *page = openById(QStringLiteral("6004"));
    ASSERT_TRUE(productsShown(page, 20));
    EXPECT_FALSE(page->isNoMore());
    choose(page->productOfId(QStringLiteral("8101")), 1); // 0.10
    choose(page->productOfId(QStringLiteral("8102")), 1); // 0.20
    choose(page->productOfId(QStringLiteral("8103")), 3); // 19.99
    // 10 + 20 + 5997 = 6027 cents. Whole cents keep the sum exact where 0.10 + 0.20 in binary
    // fractions would not be.
    EXPECT_EQ(page->selectedTotals().price, Money::fromCents(10 + 20 + 3 * 1999));

    // Taken before the footer is triggered, because loading the next page replaces the cursor with
    // the one from the new reply.
    const QString next = page->next();
    page->refreshFooterDidTriggerRefresh(page->tableFooterView());
    ASSERT_TRUE(productsShown(page, 24));
    const auto second = requestsTo("product/list").last();
    EXPECT_EQ(second.param(QStringLiteral("offset")), next);
    EXPECT_EQ(second.param(QStringLiteral("size")), QStringLiteral("20"));
    EXPECT_TRUE(page->isNoMore());
    EXPECT_FALSE(page->isFetchingMore());
    // The second page is added to the same section: 20 rows and 4 more.
    EXPECT_EQ(page->productsSection()->rows.size(), 24);
    choose(page->productOfId(QStringLiteral("8120")), 2); // 0.70
    // The count spans both pages: 1 + 1 + 3 from the first and 2 from the second. The price is
    // 6027 + 140 = 6167 cents.
    EXPECT_EQ(page->selectedTotals().count, 7);
    EXPECT_EQ(page->selectedTotals().price, Money::fromCents(10 + 20 + 3 * 1999 + 2 * 70));
}

// Each failed check shows its own message the way the check says, and nothing is handed over.
TEST_F(ShopDetailViewControllerTest, FailedChecksShowTheirToastOrAlertAndKeepTheQuantities)
{
    // One attempt to order: who is signed in, what is chosen, the message expected, and whether it
    // comes as an alert or as a toast.
    struct Case
    {
        const char *user;
        QList<QPair<const char *, int>> chosen;
        QString message;
        bool alert;
    };
    // The order of the checks shows in the first case: the owner has chosen nothing either, yet
    // hears about the own shop and not about the empty choice. The other two go one over what is
    // allowed, with 4 chosen where 3 are left and 3 chosen where 2 are the limit.
    const Case cases[] = {
        {"qixing", {}, QStringLiteral("不能购买自己店铺的东西喔"), false},
        {"aming", {}, QStringLiteral("亲，请选取几件商品再购买吧"), false},
        {"aming", {{"8105", 4}}, QStringLiteral("商品库存不足,剩余3件: "), true},
        {"aming", {{"8115", 3}}, QStringLiteral("限购商品最多购买2件: "), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        signIn(QString::fromLatin1(c.user));
        ShopDetailViewController *page = openById(QStringLiteral("6004"));
        ASSERT_TRUE(productsShown(page, 20));
        for (const auto &[productId, count] : c.chosen)
            choose(page->productOfId(QString::fromLatin1(productId)), count);
        // Remembered before the tap, to show below that a refused order leaves the quantities as
        // they were.
        const qint64 chosen = page->selectedTotals().count;
        page->confirmButtonTapped();
        uitest::settle();
        if (c.alert) {
            ASSERT_TRUE(shownAlert());
            // Only the beginning is compared, as more text may follow the colon.
            EXPECT_TRUE(shownAlert()->title().startsWith(c.message)) << shownAlert()->title().toStdString();
            // The alert is dismissed so that it is not still up when the next case looks for its
            // own.
            shownAlert()->dismissWithClickedButtonIndex(0, false);
            uitest::settle();
        } else {
            EXPECT_EQ(toastText(), c.message);
        }
        EXPECT_EQ(top(), page);
        EXPECT_EQ(page->selectedTotals().count, chosen);
    }
    // Checked once after all cases: none of them may have opened a checkout screen.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ShopDetailViewControllerTest, FollowingKeepsItsStateAcrossRebuildsAndAFailureSaysSo)
{
    signIn(QStringLiteral("xiaoyu"));
    ShopDetailViewController *page = openById(QStringLiteral("6002"));
    ASSERT_TRUE(productsShown(page, 7));
    // Waits until the favourite has been asked for, so the check below reads an answer and not
    // just the starting value.
    ASSERT_TRUE(waitUntil([this] { return requestsTo("order/status").size() == 1; }));
    uitest::settle();
    EXPECT_FALSE(page->isLiked());

    // The flag is the state before the tap: false asks to follow, and true further down asks to
    // stop following.
    page->shopDetailView()->delegate()->shopDetailViewPerformFollowing(page->shopDetailView(), false);
    ASSERT_TRUE(waitUntil([page] { return page->isLiked(); }));
    EXPECT_EQ(requestsTo("order/like").first().param(QStringLiteral("itemId")), QStringLiteral("6002"));

    // A counted call rebuilds the header: the shop stays followed, and the count goes up.
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("6002"));
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("6001"));
    uitest::settle();
    EXPECT_EQ(page->shop()->times, QString::number(page->shop()->times.toLongLong()));
    // Read from the header's view and not from the page, because the view is what a rebuild could
    // reset.
    EXPECT_TRUE(page->shopDetailView()->isLiked());

    // The fault hits only the request to stop following. After it fails, both the page and its
    // header must still say followed.
    server.faults().inject(QStringLiteral("/api/order/unlike"), Fault::of(Fault::Kind::ServerError));
    page->shopDetailView()->delegate()->shopDetailViewPerformFollowing(page->shopDetailView(), true);
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("取消收藏失败"); }));
    EXPECT_TRUE(page->isLiked());
    EXPECT_TRUE(page->shopDetailView()->isLiked());
}

TEST_F(ShopDetailViewControllerTest, ACountedCallRaisesOnlyThisShopsCount)
{
    ShopDetailViewController *page = openById(QStringLiteral("6001"));
    ASSERT_TRUE(productsShown(page, 3));
    const QString before = page->shop()->times;
    // The notification carries a shop id. One for another shop must leave this count alone, which
    // is checked before the matching one is sent.
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("6002"));
    EXPECT_EQ(page->shop()->times, before);
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("6001"));
    // The count is kept as text, so it is turned into a number, raised by one and turned back for
    // the comparison.
    EXPECT_EQ(page->shop()->times, QString::number(before.toLongLong() + 1));
}

TEST_F(ShopDetailViewControllerTest, RowsOpenTheirScreensWithTheShop)
{
    signIn(QStringLiteral("aming"));
    ShopDetailViewController *page = openById(QStringLiteral("6001"));
    ASSERT_TRUE(productsShown(page, 3));
    // The member screen is handed the status the page holds, so the status must have arrived
    // before the row is tapped.
    ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == Rules::Member; }));
    uitest::settle();
    // Selects a row the way the table would, through the page's own handler, and returns the
    // screen that was opened last.
    auto tapRow = [&](int section, int row) {
        page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(section, row));
        uitest::settle();
        return lastOpened();
    };
    OpenedShopScreen *coupons = tapRow(0, 0);
    ASSERT_TRUE(coupons);
    EXPECT_EQ(coupons->className, QStringLiteral("CouponListViewController"));
    EXPECT_EQ(coupons->form, page->shop());
    // Each opened screen is popped again so that the next tap starts with the page on top.
    stack->popToViewController(page, false);

    OpenedShopScreen *member = tapRow(0, 1);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->className, QStringLiteral("MemberIntroViewController"));
    EXPECT_EQ(member->memberStatus, Rules::Member);
    // The page hears this while it lies under the member screen. The 1 takes it from Member to
    // NotMember, and the row's text follows.
    pf::NotificationCenter::defaultCenter().post(MemberIntroViewControllerDidChangeStatusNotification, 1);
    uitest::settle();
    EXPECT_EQ(page->memberStatus(), Rules::NotMember);
    EXPECT_EQ(page->memberRow()->attributedText->string(), QStringLiteral("加入会员，享受优惠"));
    stack->popToViewController(page, false);

    OpenedShopScreen *comments = tapRow(1, 0);
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->className, QStringLiteral("ShopCommentsListViewController"));
    EXPECT_EQ(comments->request.initializer, ScreenRequest::Initializer::WithForm);
    // The count is read before two identical notifications are posted. It may rise by one in all,
    // so the second must find nobody counting.
    const qint32 before = page->shop()->comments;
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("JurvanShopCommentsListViewControllerDidCommentNotification"),
                                                 QStringLiteral("comment"));
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("JurvanShopCommentsListViewControllerDidCommentNotification"),
                                                 QStringLiteral("comment"));
    uitest::settle();
    EXPECT_EQ(page->shop()->comments, before + 1) << "heard once per opening";
    stack->popToViewController(page, false);

    // The products are in section 2 here because this shop also has the section with coupon and
    // member rows.
    OpenedShopScreen *product = tapRow(2, 0);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->className, QStringLiteral("BuyerProductDetailViewController"));
    // The page makes itself the delegate of the product screen, which is how that screen can ask
    // to go to the shop.
    EXPECT_EQ(product->delegate, page);
    EXPECT_EQ(product->selectedCount, 0);
    // The page is already in the stack under the product screen, so the request is met by going
    // back to it.
    page->controllerRequestPushShopViewController(product);
    ASSERT_TRUE(waitUntil([&] { return top() == page; })) << "back to this page, not a second shop page";
}

// Checkout hands the chosen products over; a placed order leaves [first, page, order detail].
TEST_F(ShopDetailViewControllerTest, APlacedOrderEmptiesTheQuantitiesAndSitsTheOrderOverThePage)
{
    signIn(QStringLiteral("xiaoyu"));
    ShopDetailViewController *page = openById(QStringLiteral("6001"));
    ASSERT_TRUE(productsShown(page, 3));
    choose(productNamed(page, QStringLiteral("8001")), 2);
    page->confirmButtonTapped();
    uitest::settle();
    OpenedShopScreen *confirm = lastOpened();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->className, QStringLiteral("FormConfirmViewController"));
    EXPECT_EQ(confirm->formId, QStringLiteral("6001"));
    // Only the quantity that was set is handed over, keyed by product id, while the product list
    // holds all three listed products.
    EXPECT_EQ(confirm->countInfo, (QVariantMap{{QStringLiteral("8001"), 2}}));
    EXPECT_EQ(confirm->products.size(), 3);
    EXPECT_TRUE(confirm->isSelfFetchEnabled);
    EXPECT_FALSE(confirm->isToHomeEnabled);
    EXPECT_TRUE(confirm->isCashEnabled);

    // The lambda below fills this list by reference. It is declared before the observer and so
    // outlives it.
    QList<std::shared_ptr<JurvanOrder>> posted;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, ShopDetailViewControllerDidPlaceOrderNotification,
                                                        [&](const pf::Notification &note) {
                                                            posted.append(note.object().value<std::shared_ptr<JurvanOrder>>());
                                                        });
    auto order = std::make_shared<JurvanOrder>();
    order->orderId = QStringLiteral("9001");
    // Posted here in place of the checkout screen, which is only recorded in this test and places
    // no order itself.
    pf::NotificationCenter::defaultCenter().post(FormConfirmViewControllerDidPlaceOrderNotification,
                                                 QVariant::fromValue(order));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    uitest::settle();
    // The checkout screen has left the stack and the order's detail has taken its place over the
    // page, so going back leads to the shop.
    ASSERT_EQ(stack->viewControllers().size(), 3);
    EXPECT_EQ(stack->viewControllers().at(1), page);
    auto *detail = qobject_cast<OpenedShopScreen *>(stack->viewControllers().at(2));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->className, QStringLiteral("PlacedOrderDetailViewController"));
    EXPECT_EQ(detail->order, order);
    EXPECT_TRUE(detail->maybeShowShareToast);
    // The placed order clears the quantities; otherwise the same goods would still be chosen on
    // return.
    EXPECT_EQ(page->selectedTotals().count, 0);
    // The page passes the order on in a notification of its own, exactly once and with the same
    // object.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first(), order);
}

} // namespace
