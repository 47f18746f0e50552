#include "App/Shell/ServerHosts.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "Vendors/Alipay/AlipayCashierSheet.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/OrderOnlinePaymentViewController.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"
#include "ShellTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <atomic>
#include <utility>

#include <sys/stat.h>

namespace {

// One --server stands in for every service the app talks to, the map's location conversion
// included, with the key the server's build parameters gave (kept for the next start, as every
// build value is): without it a coupon that asks for the user's location could never be claimed.
TEST_F(ShellTest, TheServerAlsoConvertsLocationFixesWithTheServersKey)
{
    launch();
    stop();
    WelmAppInfoManager::defaultManager().reloadWelmAppInfo();
    launch();
    std::atomic_bool answered = false;
    std::atomic_bool converted = false;
    JurvanSDLibraryMapLocation::convertGPSLocation({27.3186, 117.0015}, [&](bool succeeded, const GeoCoordinate &) {
        converted = succeeded;
        answered = true;
    });
    ASSERT_TRUE(waitUntil([&] { return answered.load(); }));
    JurvanSDLibraryMapLocation::setCoordinateConverter(nullptr);

    EXPECT_TRUE(converted);
    const auto request = server.requests().lastTo(MapWebServiceCoordinateConverter::ConvertPath);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->queryValue(QStringLiteral("key")), QStringLiteral("sample-map-key"));
}

// Every launch names its server; only a change of server is written, so a launch against the
// server already stored leaves the hosts file alone, and the stored hosts still name it.
TEST_F(ShellTest, TheHostsFileIsWrittenOnlyWhenTheServerChanges)
{
    const auto fileIdentity = [] {
        struct stat status = {};
        return ::stat(QFile::encodeName(WelmAppHostInfo::infoFilePath()).constData(), &status) == 0
                   ? std::pair(status.st_ino, status.st_mtim.tv_nsec)
                   : std::pair(ino_t(0), long(0));
    };
    ServerHosts::useServer(QStringLiteral("127.0.0.1:1"));
    ServerHosts::useServer(server.host());
    const auto written = fileIdentity();
    ASSERT_NE(written.first, ino_t(0));

    ServerHosts::useServer(server.host());

    EXPECT_EQ(fileIdentity(), written);
    EXPECT_EQ(WelmAppHostInfo::loadedFromFile(WelmAppHostInfo::infoFilePath())->mainHost(), server.host());
}

// The app against a server pays through that server's cashier: the payment platform counts as
// installed, so an order placed online is paid on the payment screen, where the person paying
// is asked in the cashier's sheet; the result handed back is the signed one the bridge checks
// against the key of the server's channel list. Paying marks the order paid on the server;
// cancelling leaves it waiting for its payment ("继续付款").
class ServerCashierTest : public ShellTest
{
protected:
    void SetUp() override
    {
        launch();
        ASSERT_TRUE(waitUntil([] {
            return WelmAppInfoManager::defaultManager().supportAlipay()
                && !WelmAppInfoManager::defaultManager().alipayPubKey().isEmpty();
        })) << "the channel list of the start-up";
        bool signedIn = false;
        JurvanSDLibrarySession::loginWithUserName(QStringLiteral("xiaoyu"), QStringLiteral("yunxi123"),
                                                  [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                                      JurvanSDLibraryAccount::setToken(reply[QStringLiteral("token")].toString());
                                                      signedIn = true;
                                                  });
        ASSERT_TRUE(waitUntil([&] { return signedIn; }));
        pf::NotificationCenter::defaultCenter().addObserver(
            &m_listener, OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
            [this](const pf::Notification &note) { announced.append(note.object().value<std::shared_ptr<JurvanOrder>>()); });
    }
    void TearDown() override
    {
        pf::NotificationCenter::defaultCenter().removeObserver(&m_listener);
        JVSDUtilitiesToast::removeToastFromParentView();
        JurvanSDLibraryAccount::setToken(QString());
    }

    QJsonObject answer(const std::function<void(JurvanSDLibraryOrders::CompletionBlock)> &call)
    {
        QJsonObject reply;
        bool answered = false;
        call([&](const QJsonValue &value, const std::optional<pf::Error> &) {
            reply = value.toObject();
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return reply;
    }
    // A group buy of the fruit shop, to be paid online.
    std::shared_ptr<JurvanOrder> placeOnlineOrder()
    {
        const QJsonObject placed = answer([](auto done) {
            JurvanSDLibraryOrders::placeOrderWithFormId(QStringLiteral("6003"), QString(),
                                                        QVariantMap{{QStringLiteral("tel"), QStringLiteral("13905760002")}},
                                                        QStringLiteral("8006"), QStringLiteral("1"), QStringLiteral("2"),
                                                        QString(), true, std::move(done));
        });
        return JurvanOrder::fromDictionary(placed);
    }
    QJsonObject serverOrder(const QString &orderId)
    {
        return answer([&](auto done) { JurvanSDLibraryOrders::getOrderWithOrderId(orderId, std::move(done)); });
    }
    OrderOnlinePaymentViewController *openPayment(const std::shared_ptr<JurvanOrder> &order)
    {
        auto *screen = new OrderOnlinePaymentViewController;
        screen->setOrder(order);
        delegate->rootNavigationController()->pushViewController(screen, false);
        EXPECT_TRUE(waitUntil([screen] { return screen->tableView() && screen->payFooterView(); }));
        return screen;
    }
    QString toastText() const
    {
        const auto *label = qobject_cast<pf::Label *>(delegate->window()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }
    // Taps "去支付" and answers the cashier's sheet with the button of that title; the sheet's
    // title and message.
    QString payAnswering(OrderOnlinePaymentViewController *screen, const QString &choice)
    {
        screen->payFooterView()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        pf::AlertView *sheet = nullptr;
        // The start-up's version notice may be up too.
        EXPECT_TRUE(waitUntil([&] {
            for (pf::AlertView *shown : delegate->window()->findChildren<pf::AlertView *>())
                if (shown->title() == AlipayCashierSheet::Title && shown->isPresented())
                    sheet = shown;
            return sheet != nullptr;
        }));
        if (!sheet)
            return {};
        const QString shown = sheet->title() + u'|' + sheet->message();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        processEventsFor(50);
        EXPECT_TRUE(pf::ViewRenderer::writePng(delegate->window(), QDir(folder).filePath(QStringLiteral("cashier-sheet.png"))));
        for (int index = 0; index < sheet->numberOfButtons(); ++index) {
            if (sheet->buttonTitle(index) == choice)
                sheet->dismissWithClickedButtonIndex(index, false);
        }
        return shown;
    }

    QList<std::shared_ptr<JurvanOrder>> announced;

private:
    QObject m_listener;
};

TEST_F(ServerCashierTest, AnOrderPaidOnlineIsPaidOrCancelledAtTheServersCashier)
{
    EXPECT_TRUE(AlipayAPI::isAlipayInstalled());
    const std::shared_ptr<JurvanOrder> order = placeOnlineOrder();
    ASSERT_TRUE(order);
    ASSERT_EQ(order->status, 2) << "waiting for its payment";
    OrderOnlinePaymentViewController *screen = openPayment(order);
    ASSERT_TRUE(waitUntil([screen] { return screen->tableView()->indexPathForSelectedRow().isValid(); }));
    EXPECT_EQ(screen->selectedMethod(), 101) << "the payment platform is the one way offered";
    EXPECT_TRUE(screen->payFooterView()->button()->isEnabled());

    EXPECT_EQ(payAnswering(screen, AlipayCashierSheet::CancelButtonTitle),
              QStringLiteral("收银台|%1\n%2元").arg(order->title, QStringLiteral("68.00")));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("已取消支付") && !screen->isPaying(); }));
    EXPECT_EQ(serverOrder(order->orderId)[QStringLiteral("status")].toInt(), 2) << "still waiting: 继续付款";

    payAnswering(screen, AlipayCashierSheet::PayButtonTitle);
    ASSERT_TRUE(waitUntil([&] { return announced.size() == 1; }, 5000)) << toastText().toStdString();
    EXPECT_TRUE(announced.first()->paid) << "the signed result was trusted and the server calls it paid";
    EXPECT_EQ(announced.first()->status, 3);
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/order/payResult"))->param(QStringLiteral("payMethodId")),
              QStringLiteral("101"));
}

} // namespace
