/*
 * Runs the placed order page as a whole against a sample server: fetching, status polling,
 * cancelling, the voucher's screen brightness, and sharing a discount. The fixture signs in, opens
 * a page by order id and waits until its table is filled; openPlaced adds a second page made from
 * an order object, with the share prompt requested. Tests then act through the bottom bar, alerts
 * and overlays, and judge by row texts, toasts and the requests the server has recorded. Clocks,
 * brightness, theme and chat bridges are process-wide, so they are reset afterwards.
 */
#include "ViewControllers/Payment/PlacedOrderDetailViewController.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Device/ScreenBrightness.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/PlacedOrderDetailRules.h"
#include "ViewControllers/Payment/ShareDiscountToastView.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "ViewControllers/Shared/Share/ShareGroupProductActionView.h"
#include "Vendors/Alipay/AlipayStandIn.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXApiStandIn.h"

#include "sample/ReplyHold.h"

#include "Core/Model/JurvanProduct.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace {

// The shell's bridges as far as the chat share goes: what the page handed over.
class ChatShareRecorder : public JurvanAppDelegateBridges
{
public:
    // A flat copy of one call's arguments, so checks can still run after the bridges are
    // uninstalled.
    struct Message
    {
        int scene;
        QString url;
        QString title;
        QString imageId;
        QString productId;
    };
    void sendWXMessageWithScene(int scene, const QString &webURL, const QString &title, const QString &,
                                const QString &imageId, const AppDelegateSharedEntity &sharedEntity) override
    {
        // sharedEntity is a variant. get_if gives null when it holds something other than a
        // product, and the product pointer may be empty too, so both are tested before productId
        // is read; in either case an empty id is recorded.
        const auto *product = std::get_if<std::shared_ptr<JurvanProduct>>(&sharedEntity);
        messages.append({scene, webURL, title, imageId, product && *product ? (*product)->productId : QString()});
    }
    QList<Message> messages;
};

class PlacedOrderDetailViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    PlacedOrderDetailViewControllerTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        // Starts at 0.4, so a raise to 1.0 and the return to the earlier level can both be told
        // from nothing having happened.
        pf::ScreenBrightness::install(std::make_shared<pf::ScreenBrightness>());
        pf::ScreenBrightness::main().setBrightness(0.4);
        signIn(QStringLiteral("aming"));
    }
    ~PlacedOrderDetailViewControllerTest() override
    {
        // Runs after each test, though only some switch to manual time; a clock left manual would
        // stall whatever comes next.
        pf::AnimationDriver::setManualClock(false);
        pf::Timer::setManualTime(false);
        pf::ScreenBrightness::install(nullptr);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    PlacedOrderDetailViewController *openById(const QString &orderId)
    {
        // A fresh stack becomes the root on each call, so this member refers to the one opened
        // last.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        auto *page = new PlacedOrderDetailViewController;
        page->setOrderId(orderId);
        stack->pushViewController(page, false);
        EXPECT_TRUE(waitUntil([page] {
            uitest::settle();
            // Having an order is not enough: the fetch must be over and the table filled, since
            // callers read rows and bar straight away.
            return page->order() && !page->isRefreshing() && page->tableView()->numberOfSections() > 0;
        }));
        // Lets a toast from opening go first, so a later toastText() check sees the one its own
        // action raised.
        EXPECT_TRUE(waitUntil([this] { return toastText().isNull(); }));
        return page;
    }
    // As the opener does right after placing: a page made with the order, asked for the prompt.
    PlacedOrderDetailViewController *openPlaced(const QString &orderId)
    {
        // Opens the order once by id just to obtain the object, then pushes a second page sharing
        // it. The first page stays beneath on the same stack.
        const std::shared_ptr<JurvanOrder> placed = openById(orderId)->order();
        auto *page = new PlacedOrderDetailViewController;
        page->setOrder(placed);
        // In place before the push, so the page has the flag by its first appearance.
        page->setMaybeShowShareToast(true);
        stack->pushViewController(page, false);
        EXPECT_TRUE(waitUntil([page] { uitest::settle(); return page->tableView()->numberOfSections() > 0; }));
        return page;
    }
    template <typename Overlay>
    static Overlay *overlay(PlacedOrderDetailViewController *page)
    {
        // findChildren searches the whole tree, so the parent test narrows it to overlays lying
        // directly on the page. One that was detached but not yet deleted is no longer found,
        // which lets tests expect null right after a tap.
        for (Overlay *candidate : page->view()->findChildren<Overlay *>())
            if (candidate->parent() == page->view())
                return candidate;
        return nullptr;
    }
    // Flattens the sections in table order. A row's attributed text wins over its plain text, and
    // a row with no text still adds an empty string, so positions in the expected lists hold.
    static QStringList rowTexts(PlacedOrderDetailViewController *page)
    {
        QStringList texts;
        for (const auto &section : page->dataSource().dataSource())
            for (const auto &row : section->rows)
                texts.append(row->attributedText ? row->attributedText->string() : row->text);
        return texts;
    }
    static QStringList barTitles(PlacedOrderDetailViewController *page)
    {
        QStringList titles;
        // A hidden bar counts as offering no actions, whatever buttons it still holds; hidden
        // buttons in a visible bar are skipped likewise.
        if (page->bottomBar()->isHidden())
            return titles;
        for (PaymentButton *button : page->bottomBar()->buttonItemView()->buttons())
            if (!button->isHidden())
                titles.append(button->currentTitle());
        return titles;
    }
    // Taps each button bearing the title and does nothing if there is none, so it is the caller's
    // next wait that notices a missing action.
    void tapBar(PlacedOrderDetailViewController *page, const QString &title)
    {
        for (PaymentButton *button : page->bottomBar()->buttonItemView()->buttons())
            if (button->currentTitle() == title)
                button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    }
    // Waits for an alert, taps the matching button on each presented one, then waits until they
    // are gone. A failed ASSERT_TRUE ends this helper but not the calling test, and it requires
    // the void return type.
    void answerAlert(const QString &button)
    {
        // Looks at isPresented because an alert can be a child of the window without being on
        // show.
        const auto presented = [this] {
            QList<pf::AlertView *> alerts;
            for (pf::AlertView *alert : window().findChildren<pf::AlertView *>())
                if (alert->isPresented())
                    alerts.append(alert);
            return alerts;
        };
        ASSERT_TRUE(waitUntil([&] { uitest::settle(); return !presented().isEmpty(); }));
        // QPointer, because an alert may be deleted while the wait below still looks at it.
        QList<QPointer<pf::AlertView>> answered;
        for (pf::AlertView *alert : presented()) {
            answered.append(alert);
            for (pf::Button *candidate : alert->findChildren<pf::Button *>())
                if (candidate->currentTitle() == button)
                    candidate->sendActionsForControlEvents(pf::Control::TouchUpInside);
        }
        // The answer is acted on once the alert has faded out.
        ASSERT_TRUE(waitUntil([&] {
            uitest::settle();
            return std::all_of(answered.cbegin(), answered.cend(), [](const auto &alert) { return !alert || !alert->superview(); });
        }));
    }
    int countTo(const QString &path) { return int(server.requests().to(path).size()); }

    QPointer<JurvanNavigationController> stack;
};

TEST_F(PlacedOrderDetailViewControllerTest, StatusesShowTheirRowsVoucherAndActions)
{
    const struct
    {
        const char *orderId;
        QStringList rows;
        QStringList bar;
        const char *shot;
    } cases[] = {
        {"9106",
         {"鲜肉包（四个）", "现磨豆浆", "", "70009106", "用户名", "地址", "联系电话", "订单号", "下单时间", "支付方式", "提货方式", "提货地址", "商家电话"},
         {"申请退款", "确认收货"},
         "placed-order-status-1"},
        {"9101",
         {"鲜肉包（四个）", "现磨豆浆", "", "用户名", "地址", "联系电话", "订单号", "下单时间", "支付方式"},
         {"取消订单", "继续付款"},
         "placed-order-status-2"},
        {"9107",
         {"现磨豆浆", "优惠: -5.00", "用户名", "地址", "买家留言", "联系电话", "订单号", "下单时间", "支付方式", "提货方式", "商家电话"},
         {"评价订单"},
         "placed-order-status-14"},
    };
    for (const auto &c : cases) {
        PlacedOrderDetailViewController *page = openById(QString::fromLatin1(c.orderId));
        EXPECT_EQ(rowTexts(page), c.rows) << c.orderId;
        EXPECT_EQ(barTitles(page), c.bar) << c.orderId;
        EXPECT_FALSE(page->isPolling()) << "only a group order is polled";
        // The total sits directly after the product lines, so their number is its index. For 9106
        // that is 2, the row whose own text is empty above because there is no discount. For 9107
        // it is 1, where the discount is the text and the total the detail.
        const auto total = page->productsSection()->rows.at(page->order()->amountedProductInfos().size());
        EXPECT_EQ(total->detailText, QString(c.orderId) == QLatin1String("9107") ? QStringLiteral("共计: 30.00")
                                     : QString(c.orderId) == QLatin1String("9106") ? QStringLiteral("共计: 15.50")
                                                                                    : QStringLiteral("共计: 31.00"));
        writeShot(QString::fromLatin1(c.shot));
    }
    // The page of the last case is still on the window after the loop.
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("订单详情"), QStringLiteral("评价订单")}));
}

// An order paid at the cashier of the sample portal reads as paid online, with the way it was
// paid in "支付方式".
TEST_F(PlacedOrderDetailViewControllerTest, AnOrderPaidAtTheCashierReadsPaidOnline)
{
    auto cashier = std::make_shared<AlipayStandIn>();
    cashier->setCashier(QUrl(server.baseUrl()));
    bool answered = false;
    // The order string names order 9102 and its sum. The callback writes to a local by reference,
    // so the wait below must see it run; the page is opened after that and fetches the order as
    // paid.
    cashier->payOrder(QStringLiteral("out_trade_no=\"9102\"&total_fee=\"31.00\""), QString(),
                      [&answered](const QVariantMap &) { answered = true; });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));

    PlacedOrderDetailViewController *page = openById(QStringLiteral("9102"));
    EXPECT_EQ(page->order()->status, 3);
    // The template argument directs the search to the texts of RLBAttributedLabel.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("已在线支付"), QStringLiteral("支付方式"),
                                                                   QStringLiteral("在线支付：支付宝")}));
}

TEST_F(PlacedOrderDetailViewControllerTest, AGroupOrderTurnsFormedWhilePolledAndTheVoucherBrightensTheNextAppearance)
{
    // Comes before the page opens, so its poll timer starts under manual time and fires when the
    // test advances it.
    pf::Timer::setManualTime(true);
    PlacedOrderDetailViewController *page = openById(QStringLiteral("9108"));
    EXPECT_TRUE(page->isPolling());
    EXPECT_EQ(barTitles(page), (QStringList{QStringLiteral("取消订单"), QStringLiteral("继续付款")}));
    EXPECT_FALSE(rowTexts(page).contains(QStringLiteral("70009108")));

    // The first poll's answer (not formed yet) arrives after the second's (formed).
    server.faults().inject("/api/order/orderStatus", sample::Fault::trickled(std::chrono::milliseconds(2)).limitedTo(1));
    // One interval per turn, and the next begins once the server has the request. That settles the
    // order of sending, so the slowed reply, limited to one, belongs to the first poll.
    for (int poll = 1; poll <= 2; ++poll) {
        pf::Timer::advance(std::chrono::milliseconds(PlacedOrderDetailViewController::kPollMilliseconds));
        ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/order/orderStatus")) == poll; }));
    }
    ASSERT_TRUE(waitUntil([page] { return page->order()->status == 3; }));
    // This wait is meant to run out: it gives the slow first reply 1.5 seconds in which it could
    // set the status back.
    EXPECT_FALSE(waitUntil([page] { return page->order()->status != 3; }, 1500)) << "the late older answer is dropped";
    uitest::settle();
    EXPECT_EQ(barTitles(page), QStringList{QStringLiteral("取消订单")});
    EXPECT_TRUE(rowTexts(page).contains(QStringLiteral("70009108")));
    EXPECT_DOUBLE_EQ(pf::ScreenBrightness::main().brightness(), 0.4) << "the brightness waits for the next appearance";
    writeShot(QStringLiteral("placed-order-group-voucher"));

    // Leaving the stack ends the poll with the page.
    QPointer<PlacedOrderDetailViewController> gone(page);
    // Popped without animation, the page is deleted, and the QPointer shows when that has
    // happened.
    stack->popViewController(false);
    ASSERT_TRUE(waitUntil([&] { return gone.isNull(); }));
    // Four more intervals would bring further polls if the timer had survived, and the short run
    // of the event loop gives them time to reach the server. The count must stay at the two from
    // before.
    pf::Timer::advance(std::chrono::milliseconds(4 * PlacedOrderDetailViewController::kPollMilliseconds));
    processEventsFor(50);
    EXPECT_EQ(countTo(QStringLiteral("/api/order/orderStatus")), 2);
}

TEST_F(PlacedOrderDetailViewControllerTest, AFormedGroupVoucherShowsAtFullBrightnessWhileVisible)
{
    PlacedOrderDetailViewController *page = openById(QStringLiteral("9109"));
    // Opened by id, the order arrives after the first appearance; the next one raises the screen.
    stack->pushViewController(new pf::ViewController, false);
    uitest::settle();
    // Removing the empty cover makes the page appear a second time, now with its order loaded.
    stack->popViewController(false);
    ASSERT_TRUE(waitUntil([] { uitest::settle(); return pf::ScreenBrightness::main().brightness() == 1.0; }));
    // Covering the page must bring back the level found before the raise, here 0.4, and not a
    // default.
    stack->pushViewController(new pf::ViewController, false);
    ASSERT_TRUE(waitUntil([] { uitest::settle(); return pf::ScreenBrightness::main().brightness() == 0.4; }));
    EXPECT_TRUE(page->isPolling()) << "covered, the page is still on its stack";
}

TEST_F(PlacedOrderDetailViewControllerTest, AnActionGoesOnceAndAPageNobodyListensToShowsTheNewState)
{
    PlacedOrderDetailViewController *page = openById(QStringLiteral("8802"));
    // Opening has already fetched the order, so the later check counts from here.
    const int fetches = countTo(QStringLiteral("/api/order/order"));
    int processed = 0;
    QObject listener;
    pf::NotificationCenter::defaultCenter().addObserver(&listener, PlacedOrderDetailViewController::OrderDidProcessNotification,
                                                        [&](const pf::Notification &) { ++processed; });

    {
        // Keeps the cancel reply back until the block ends, so the second tap falls inside the
        // first request.
        sample::ReplyHold cancelling(server, QStringLiteral("/api/order/cancel"));
        tapBar(page, QStringLiteral("取消订单"));
        answerAlert(QStringLiteral("确认"));
        // The first request must have reached the server before the second confirmation, or the
        // two would not overlap.
        ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/order/cancel")) == 1; }));
        tapBar(page, QStringLiteral("取消订单"));
        answerAlert(QStringLiteral("确认")); // a second confirmation while the first request runs
    }

    // One notification for one request: the repeated confirmation is dropped, not queued for
    // later.
    ASSERT_TRUE(waitUntil([&] { return processed == 1; }));
    EXPECT_EQ(countTo(QStringLiteral("/api/order/cancel")), 1);
    ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/order/order")) == fetches + 1; }))
        << "the page still standing fetches its order again";
    EXPECT_FALSE(page->isProcessing());
}

TEST_F(PlacedOrderDetailViewControllerTest, TheSharedLineIsTheLastWithItsFirstImage)
{
    // The last product decides, and its image list is cut at the first semicolon: "b.1;b.2" gives
    // b.1. An empty list there yields no image, without falling back to a.1 of the line before.
    // With no products, image and name are empty and there is no product.
    const struct
    {
        QJsonArray products;
        QString image;
        QString name;
    } cases[] = {
        {{QJsonObject{{"id", "1"}, {"name", "甲"}, {"image", "a.1"}},
          QJsonObject{{"id", "2"}, {"name", "乙"}, {"image", "b.1;b.2"}}},
         QStringLiteral("b.1"),
         QStringLiteral("乙")},
        {{QJsonObject{{"id", "1"}, {"name", "甲"}, {"image", "a.1"}}, QJsonObject{{"id", "2"}, {"name", "乙"}, {"image", ""}}},
         QString(),
         QStringLiteral("乙")},
        {{}, QString(), QString()},
    };
    for (const auto &c : cases) {
        const auto order = JurvanOrder::fromDictionary(QJsonObject{{"orderId", "1"}, {"products", c.products}});
        ASSERT_TRUE(order);
        EXPECT_EQ(PlacedOrderDetailRules::sharedImageId(*order), c.image) << c.name.toStdString();
        EXPECT_EQ(PlacedOrderDetailRules::sharedProductName(*order), c.name);
        // Null for an order without lines, hence the guard before productId is read.
        const auto product = PlacedOrderDetailRules::sharedProduct(*order);
        EXPECT_EQ(product ? product->productId : QString(), c.products.isEmpty() ? QString() : QStringLiteral("2"));
    }
}

TEST_F(PlacedOrderDetailViewControllerTest, ThePromptShowsOnceOverAShareOrderAndItsDismissFades)
{
    // Set before the page opens, so the fade below can be stopped halfway.
    pf::AnimationDriver::setManualClock(true);
    PlacedOrderDetailViewController *page = openPlaced(QStringLiteral("9111"));
    auto *toast = overlay<ShareDiscountToastView>(page);
    ASSERT_TRUE(toast);
    // Showing the prompt uses up the flag.
    EXPECT_FALSE(page->maybeShowShareToast());
    EXPECT_EQ(toast->frame(), page->view()->bounds());
    EXPECT_EQ(toast->containerView()->frame().size(), QSizeF(260, 375));
    EXPECT_EQ(toast->containerView()->center(), toast->maskView()->center());
    // Centred in the 260 wide container, (260 - 235) / 2 = 12.5, and 375 - 310 - 45 = 20 above its
    // lower edge.
    EXPECT_EQ(toast->shareButton()->frame(), QRectF(12.5, 310, 235, 45));
    EXPECT_FALSE(page->shareIconButton()->isHidden());
    EXPECT_EQ(barTitles(page), (QStringList{QStringLiteral("申请退单"), QStringLiteral("确认完成")}))
        << "the floating button stands in for the bar item";
    writeShot(QStringLiteral("placed-order-share-prompt"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {ShareDiscountToastView::ShareTitle, QStringLiteral("订单详情")}));

    QPointer<ShareDiscountToastView> fading(toast);
    toast->dismissTapped();
    // At 120 the prompt must still exist, partly faded. Another 200, 320 in all, outlast the
    // animation, after which it is deleted or at least detached.
    pf::AnimationDriver::advanceBy(120);
    ASSERT_TRUE(fading);
    EXPECT_GT(fading->alpha(), 0.0);
    EXPECT_LT(fading->alpha(), 1.0);
    pf::AnimationDriver::advanceBy(200);
    EXPECT_TRUE(waitUntil([&] { return fading.isNull() || !fading->parent(); }));

    // Covered and shown again, the page asks no more.
    stack->pushViewController(new pf::ViewController, false);
    uitest::settle();
    stack->popViewController(false);
    uitest::settle();
    EXPECT_EQ(overlay<ShareDiscountToastView>(page), nullptr);
}

TEST_F(PlacedOrderDetailViewControllerTest, ThePromptsShareGoesAtOnceToThePanelOrSaysThereIsNoCode)
{
    PlacedOrderDetailViewController *page = openPlaced(QStringLiteral("9111"));
    // Goes through the button's event here and calls shareTapped directly for the next order, so
    // both the wiring and the handler are used.
    overlay<ShareDiscountToastView>(page)->shareButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(overlay<ShareDiscountToastView>(page), nullptr) << "removed at once";
    EXPECT_TRUE(overlay<ShareGroupProductActionView>(page));

    page = openPlaced(QStringLiteral("9112"));
    ASSERT_TRUE(overlay<ShareDiscountToastView>(page));
    // Order 9112 gets the prompt but has no code to share, so the prompt goes away and a toast
    // appears where the panel would have opened.
    overlay<ShareDiscountToastView>(page)->shareTapped();
    EXPECT_EQ(overlay<ShareDiscountToastView>(page), nullptr);
    EXPECT_EQ(overlay<ShareGroupProductActionView>(page), nullptr);
    EXPECT_EQ(toastText(), PlacedOrderDetailViewController::NoShareInfoText);

    // An order without the offer: no prompt, no floating button, and the bar keeps its own items.
    page = openPlaced(QStringLiteral("9106"));
    EXPECT_EQ(overlay<ShareDiscountToastView>(page), nullptr);
    EXPECT_TRUE(page->shareIconButton()->isHidden());
}

TEST_F(PlacedOrderDetailViewControllerTest, TheChatShareSendsTheOrdersLinkWithTheLastLinesImageIfAny)
{
    auto weChat = std::make_shared<WXApiStandIn>();
    // Makes the chat app count as installed, whatever the machine running the test has.
    weChat->setInstalled(true);
    WXApi::install(weChat);
    auto recorder = std::make_shared<ChatShareRecorder>();
    JurvanAppDelegateBridges::install(recorder);

    // The handlers work from the page's own order, so the panel argument may be null.
    openById(QStringLiteral("9111"))->shareActionViewDidSelectWechat(nullptr);
    openById(QStringLiteral("9112"))->shareActionViewDidSelectRoll(nullptr);

    // Uninstalled ahead of the assertions: a failing ASSERT_EQ returns from the test at once and
    // would leave both objects in place for later tests.
    JurvanAppDelegateBridges::install(nullptr);
    WXApi::install(nullptr);
    ASSERT_EQ(recorder->messages.size(), 2);
    const ChatShareRecorder::Message chat = recorder->messages.at(0);
    // Scene 0 is a chat and 1 the timeline, as WeChat numbers them.
    EXPECT_EQ(chat.scene, 0);
    EXPECT_EQ(chat.url, QStringLiteral("http://127.0.0.1/share/9111"));
    EXPECT_EQ(chat.title, QStringLiteral("溪口早餐铺·现磨豆浆"));
    EXPECT_EQ(chat.imageId, QStringLiteral("product.400.400.0.2"));
    EXPECT_EQ(chat.productId, QStringLiteral("8002"));
    const ChatShareRecorder::Message timeline = recorder->messages.at(1);
    EXPECT_EQ(timeline.scene, 1);
    EXPECT_EQ(timeline.url, QStringLiteral("http://127.0.0.1/share/9112"));
    EXPECT_TRUE(timeline.imageId.isEmpty()) << "a line without pictures shares the link alone";
}

TEST_F(PlacedOrderDetailViewControllerTest, TheCodeViewCopiesTheCodeOfTheSharedLine)
{
    PlacedOrderDetailViewController *page = openById(QStringLiteral("9111"));
    ASSERT_FALSE(page->shareIconButton()->isHidden()) << "set again after the fetch";
    // The button keeps 15 from the right edge and 15 above the bar, so its x is 320 - 15 - 54.5 =
    // 250.5.
    EXPECT_EQ(page->shareIconButton()->frame(), QRectF(320 - 15 - 54.5, page->bottomBar()->frame().top() - 15 - 61.5, 54.5, 61.5));
    page->shareIconButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    auto *panel = overlay<ShareGroupProductActionView>(page);
    ASSERT_TRUE(panel);

    page->shareActionViewDidSelectFriend(panel);
    auto *codeView = overlay<ShareDiscountCodeCopyView>(page);
    ASSERT_TRUE(codeView);
    EXPECT_EQ(codeView->frame(), page->view()->bounds());
    EXPECT_TRUE(codeView->titleLabel()->text().endsWith(QStringLiteral("YX9111")));
    EXPECT_TRUE(codeView->shareString().contains(QStringLiteral("下单现磨豆浆可以获得减免。http://127.0.0.1/share/9111")))
        << "the last line's name and the order's link";
    // Waits until the window has come to rest, so the shot does not catch a view in motion.
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("placed-order-share-code"));
    // Taken before the tap, because the tap removes the view from the page.
    const QString shared = codeView->shareString();
    codeView->buttonTapped();
    EXPECT_EQ(pf::Pasteboard::general().string(), shared);
    EXPECT_EQ(toastText(), PlacedOrderDetailViewController::CopiedText);
    EXPECT_EQ(overlay<ShareDiscountCodeCopyView>(page), nullptr) << "removed at once";

    page = openById(QStringLiteral("9112"));
    // Without a code the outcome matches the prompt's: no view opens and the same toast explains
    // it.
    page->shareActionViewDidSelectFriend(nullptr);
    EXPECT_EQ(overlay<ShareDiscountCodeCopyView>(page), nullptr);
    EXPECT_EQ(toastText(), PlacedOrderDetailViewController::NoShareInfoText);
}

} // namespace
