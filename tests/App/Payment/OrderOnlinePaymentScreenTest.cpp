#include "App/Payment/PaymentTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/OrderOnlinePaymentViewController.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPointer>

namespace {

// The payment screen against the sample server, with the real bridges over the platforms'
// stand-ins: the Alipay cashier signs its results with the sample key.
class OrderOnlinePaymentScreenTest : public PaymentTest
{
protected:
    OrderOnlinePaymentScreenTest()
    {
        // The bridges stay the fixture's; the screen reaches them through the installed pointer.
        JurvanAppDelegateBridges::install(std::shared_ptr<JurvanAppDelegateBridges>(std::shared_ptr<void>(), bridges.get()));
        alipay->setAppInstalled(true);
        alipay->setResultRoute(AlipayStandIn::ResultRoute::LibraryCallback);
        weChat->setInstalled(true);
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        signIn();
        pf::NotificationCenter::defaultCenter().addObserver(
            &listener, OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
            [this](const pf::Notification &notification) {
                announced.append(notification.object().value<std::shared_ptr<JurvanOrder>>());
            });
    }
    ~OrderOnlinePaymentScreenTest() override
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        JurvanAppDelegateBridges::install(nullptr);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDLibraryAccount::setToken(QString());
    }

    void signIn()
    {
        bool answered = false;
        JurvanSDLibrarySession::loginWithUserName(QStringLiteral("aming"), QStringLiteral("yunxi123"),
                                                  [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                                      JurvanSDLibraryAccount::setToken(reply[QStringLiteral("token")].toString());
                                                      answered = true;
                                                  });
        ASSERT_TRUE(waitUntil([&] { return answered; }));
    }

    OrderOnlinePaymentViewController *open(const QString &orderId)
    {
        auto *screen = new OrderOnlinePaymentViewController;
        screen->setOrder(JurvanOrder::fromDictionary(QJsonObject{{"orderId", orderId}, {"status", 2}, {"turnover", "31.00"}}));
        stack = new JurvanNavigationController(screen);
        window.setRootViewController(stack);
        EXPECT_TRUE(waitUntil([screen] { return screen->tableView() && screen->payFooterView(); }));
        return screen;
    }
    QString toastText()
    {
        const auto *label = qobject_cast<pf::Label *>(window.viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }
    bool pay(OrderOnlinePaymentViewController *screen, const QString &expectedToast)
    {
        screen->payFooterView()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        return waitUntil([&] { return toastText() == expectedToast && !screen->isPaying(); }, 5000);
    }
    int countTo(const char *path) { return int(server.requests().to(QString::fromLatin1(path)).size()); }

    QObject listener;
    QList<std::shared_ptr<JurvanOrder>> announced;
    QPointer<JurvanNavigationController> stack;
};

TEST_F(OrderOnlinePaymentScreenTest, WechatIsPreselectedAndAVerdictOfOnePaysAndAnnouncesTheFreshOrder)
{
    OrderOnlinePaymentViewController *screen = open(QStringLiteral("9101"));
    ASSERT_TRUE(waitUntil([screen] { return screen->tableView()->indexPathForSelectedRow().isValid(); }));
    EXPECT_EQ(screen->selectedMethod(), 102);
    EXPECT_EQ(screen->tableView()->indexPathForSelectedRow(), pf::IndexPath(1, 0));
    processEventsFor(100);
    EXPECT_TRUE(uitest::showsTexts(&window, {QStringLiteral("支付订单"), QStringLiteral("选择付款方式"),
                                             QStringLiteral("微信安全支付"), QStringLiteral("支付宝安全支付"),
                                             QStringLiteral("去支付")}));
    const auto amounts = screen->dataSource().sectionDataSourceForSection(0)->rows;
    ASSERT_EQ(amounts.size(), 1);
    EXPECT_EQ(amounts.first()->text + u' ' + amounts.first()->detailText, QStringLiteral("共计 ￥31.00"));
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window, QDir(folder).filePath(QStringLiteral("online-payment-both-ways.png"))));

    ASSERT_TRUE(pay(screen, QStringLiteral("订单支付成功")));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/order/payResult"))->param(QStringLiteral("payMethodId")),
              QStringLiteral("102"));
    ASSERT_TRUE(waitUntil([this] { return announced.size() == 1; }, 3000));
    EXPECT_TRUE(announced.first()->paid);
    EXPECT_EQ(announced.first()->status, 3);
    EXPECT_EQ(stack->topViewController(), screen) << "the screen never leaves by itself";
}

TEST_F(OrderOnlinePaymentScreenTest, PlatformOutcomesEndWithTheirTextAndOnlyASuccessAsksTheServer)
{
    OrderOnlinePaymentViewController *screen = open(QStringLiteral("9102"));
    ASSERT_TRUE(waitUntil([screen] { return screen->tableView()->indexPathForSelectedRow().isValid(); }));
    screen->tableView()->selectRowAtIndexPath(pf::IndexPath(1, 1), false, pf::TableView::ScrollPosition::None);
    screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(1, 1));
    ASSERT_EQ(screen->selectedMethod(), 101);

    const struct
    {
        int status;
        const char *text;
    } refusals[] = {{6001, "已取消支付"}, {6002, "网络错误，支付失败"}, {8000, "正在处理"}};
    for (const auto &refusal : refusals) {
        alipay->setNextResultStatus(refusal.status);
        EXPECT_TRUE(pay(screen, QString::fromUtf8(refusal.text))) << refusal.status;
        JVSDUtilitiesToast::removeToastFromParentView();
    }
    EXPECT_EQ(countTo("/api/order/payResult"), 0);

    // A signed 9000 the bridge does not trust (another key) is an error, and the server is not asked.
    const QString key = publicKey();
    WelmAppInfoManager::defaultManager().setAlipayPubKey(
        QStringLiteral("MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBAL7MZ0NU8wB8Ew3c9x6yz4R1Lr8b3T6Wq5D2S4KZQJ4M3m7n1c8d4b0y9Hc1jv0cNq8Z5X2f0bZ8p9s3kQ5wAAsCAwEAAQ=="));
    alipay->setNextResultStatus(9000);
    EXPECT_TRUE(pay(screen, QStringLiteral("支付发生错误")));
    EXPECT_EQ(countTo("/api/order/payResult"), 0);
    JVSDUtilitiesToast::removeToastFromParentView();

    // The cashier marked the order paid as it signed: order 9102's verdict stays 0 (confirming),
    // and the order fetched for it is paid, which is what the screen tells.
    WelmAppInfoManager::defaultManager().setAlipayPubKey(key);
    EXPECT_TRUE(pay(screen, QStringLiteral("订单支付成功"))) << "verdict 0 fetches the order";
    ASSERT_TRUE(waitUntil([this] { return announced.size() == 1; }, 3000));
    EXPECT_TRUE(announced.first()->paid);
}

TEST_F(OrderOnlinePaymentScreenTest, WechatCancelAndRefusedVerdictsKeepTheScreenReadyAgain)
{
    OrderOnlinePaymentViewController *screen = open(QStringLiteral("9103"));
    ASSERT_TRUE(waitUntil([screen] { return screen->tableView()->indexPathForSelectedRow().isValid(); }));
    weChat->setAnswer(-2);
    EXPECT_TRUE(pay(screen, QStringLiteral("用户取消支付")));
    JVSDUtilitiesToast::removeToastFromParentView();

    weChat->setAnswer(0);
    EXPECT_TRUE(pay(screen, QStringLiteral("支付失败"))) << "order 9103's verdict is -1";
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(countTo("/api/order/order"), 0);
}

TEST_F(OrderOnlinePaymentScreenTest, WithNoWayOfferedPayingIsDisabled)
{
    weChat->setInstalled(false);
    alipay->setAppInstalled(false);
    OrderOnlinePaymentViewController *screen = open(QStringLiteral("9101"));
    EXPECT_FALSE(screen->payFooterView()->button()->isEnabled());
    screen->payButtonTapped();
    processEventsFor(50);
    EXPECT_FALSE(screen->isPaying());
    EXPECT_EQ(countTo("/api/order/getPayParams"), 0);
}

} // namespace
