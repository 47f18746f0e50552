#include "ViewControllers/Payment/PlacedOrderDetailViewController.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Device/ScreenBrightness.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Tables/JurvanRow.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/OrderBottomBar.h"
#include "ViewControllers/Payment/PaymentButton.h"
#include "ViewControllers/Payment/PaymentButtonItemView.h"

#include "sample/ReplyHold.h"

#include <QPointer>

namespace {

class PlacedOrderDetailViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    PlacedOrderDetailViewControllerTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        pf::ScreenBrightness::install(std::make_shared<pf::ScreenBrightness>());
        pf::ScreenBrightness::main().setBrightness(0.4);
        signIn(QStringLiteral("aming"));
    }
    ~PlacedOrderDetailViewControllerTest() override
    {
        pf::Timer::setManualTime(false);
        pf::ScreenBrightness::install(nullptr);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    PlacedOrderDetailViewController *openById(const QString &orderId)
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        auto *page = new PlacedOrderDetailViewController;
        page->setOrderId(orderId);
        stack->pushViewController(page, false);
        EXPECT_TRUE(waitUntil([page] {
            uitest::settle();
            return page->order() && !page->isRefreshing() && page->tableView()->numberOfSections() > 0;
        }));
        EXPECT_TRUE(waitUntil([this] { return toastText().isNull(); }));
        return page;
    }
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
        if (page->bottomBar()->isHidden())
            return titles;
        for (PaymentButton *button : page->bottomBar()->buttonItemView()->buttons())
            if (!button->isHidden())
                titles.append(button->currentTitle());
        return titles;
    }
    void tapBar(PlacedOrderDetailViewController *page, const QString &title)
    {
        for (PaymentButton *button : page->bottomBar()->buttonItemView()->buttons())
            if (button->currentTitle() == title)
                button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    }
    void answerAlert(const QString &button)
    {
        const auto presented = [this] {
            QList<pf::AlertView *> alerts;
            for (pf::AlertView *alert : window().findChildren<pf::AlertView *>())
                if (alert->isPresented())
                    alerts.append(alert);
            return alerts;
        };
        ASSERT_TRUE(waitUntil([&] { uitest::settle(); return !presented().isEmpty(); }));
        for (pf::AlertView *alert : presented())
            for (pf::Button *candidate : alert->findChildren<pf::Button *>())
                if (candidate->currentTitle() == button)
                    candidate->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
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
        const auto total = page->productsSection()->rows.at(page->order()->amountedProductInfos().size());
        EXPECT_EQ(total->detailText, QString(c.orderId) == QLatin1String("9107") ? QStringLiteral("共计: 30.00")
                                     : QString(c.orderId) == QLatin1String("9106") ? QStringLiteral("共计: 15.50")
                                                                                    : QStringLiteral("共计: 31.00"));
        writeShot(QString::fromLatin1(c.shot));
    }
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("订单详情"), QStringLiteral("评价订单")}));
}

TEST_F(PlacedOrderDetailViewControllerTest, AGroupOrderTurnsFormedWhilePolledAndTheVoucherBrightensTheNextAppearance)
{
    pf::Timer::setManualTime(true);
    PlacedOrderDetailViewController *page = openById(QStringLiteral("9108"));
    EXPECT_TRUE(page->isPolling());
    EXPECT_EQ(barTitles(page), (QStringList{QStringLiteral("取消订单"), QStringLiteral("继续付款")}));
    EXPECT_FALSE(rowTexts(page).contains(QStringLiteral("70009108")));

    for (int poll = 1; poll <= 2; ++poll) {
        pf::Timer::advance(std::chrono::milliseconds(PlacedOrderDetailViewController::kPollMilliseconds));
        ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/order/orderStatus")) == poll; }));
    }
    ASSERT_TRUE(waitUntil([page] { return page->order()->status == 3; }));
    uitest::settle();
    EXPECT_EQ(barTitles(page), QStringList{QStringLiteral("取消订单")});
    EXPECT_TRUE(rowTexts(page).contains(QStringLiteral("70009108")));
    EXPECT_DOUBLE_EQ(pf::ScreenBrightness::main().brightness(), 0.4) << "the brightness waits for the next appearance";
    writeShot(QStringLiteral("placed-order-group-voucher"));

    // Leaving the stack ends the poll with the page.
    QPointer<PlacedOrderDetailViewController> gone(page);
    stack->popViewController(false);
    ASSERT_TRUE(waitUntil([&] { return gone.isNull(); }));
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
    stack->popViewController(false);
    ASSERT_TRUE(waitUntil([] { uitest::settle(); return pf::ScreenBrightness::main().brightness() == 1.0; }));
    stack->pushViewController(new pf::ViewController, false);
    ASSERT_TRUE(waitUntil([] { uitest::settle(); return pf::ScreenBrightness::main().brightness() == 0.4; }));
    EXPECT_TRUE(page->isPolling()) << "covered, the page is still on its stack";
}

TEST_F(PlacedOrderDetailViewControllerTest, AnActionGoesOnceAndAPageNobodyListensToShowsTheNewState)
{
    PlacedOrderDetailViewController *page = openById(QStringLiteral("8802"));
    const int fetches = countTo(QStringLiteral("/api/order/order"));
    int processed = 0;
    QObject listener;
    pf::NotificationCenter::defaultCenter().addObserver(&listener, PlacedOrderDetailViewController::OrderDidProcessNotification,
                                                        [&](const pf::Notification &) { ++processed; });

    {
        sample::ReplyHold cancelling(server, QStringLiteral("/api/order/cancel"));
        tapBar(page, QStringLiteral("取消订单"));
        answerAlert(QStringLiteral("确认"));
        ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/order/cancel")) == 1; }));
        tapBar(page, QStringLiteral("取消订单"));
        answerAlert(QStringLiteral("确认")); // a second confirmation while the first request runs
        processEventsFor(50);
    }

    ASSERT_TRUE(waitUntil([&] { return processed == 1; }));
    EXPECT_EQ(countTo(QStringLiteral("/api/order/cancel")), 1);
    ASSERT_TRUE(waitUntil([&] { return countTo(QStringLiteral("/api/order/order")) == fetches + 1; }))
        << "the page still standing fetches its order again";
    EXPECT_FALSE(page->isProcessing());
}

} // namespace
