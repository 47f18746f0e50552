#include "App/BridgesTestSupport.h"

#include "App/Bridges/Push/PushRouter.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Toasts/JurvanCouponToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/PushCouponView.h"
#include "support/LogLines.h"
#include "support/ScopedScreenRegistrations.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <QTemporaryDir>

namespace {

using Arrival = PushServiceDelegate::Arrival;

QJsonObject payload(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

class PushNotificationBridgeTest : public BridgesTest
{
protected:
    ~PushNotificationBridgeTest() override
    {
        JurvanToast::sharedInstance().dismissAll();
        waitUntil([] { return !JurvanToast::sharedInstance().isWrapperWindowShown(); }, 2000);
    }

    // A screen class whose screens are named "<class> <initialiser> <argument>".
    void registerScreen(const QString &className)
    {
        m_registrations.registerClass(className, [className](const ScreenRequest &request) {
            auto screen = std::make_unique<QObject>();
            screen->setObjectName(QStringLiteral("%1 %2 %3").arg(className).arg(int(request.initializer)).arg(
                request.record ? std::static_pointer_cast<JurvanArticle>(request.record)->articleId : request.argument));
            return screen;
        });
    }

    void receive(const char *json, Arrival arrival)
    {
        pushService.deliver(payload(json), arrival);
        ASSERT_TRUE(waitForPostedTasks()) << "the delivery";
    }

    void setUserSettings(const char *json)
    {
        JurvanAppStatus::sharedInstance().userSettings = payload(json);
    }

    ScopedScreenRegistrations m_registrations;
};

TEST_F(PushNotificationBridgeTest, RegistersOnlyWhenTheConfigurationAsksAndPostsTheTokenAsHex)
{
    WelmAppInfoManager::defaultManager().settings().push = false;
    bridges->push().registerIfConfigured();
    processEventsFor(100);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/token")).isEmpty());

    WelmAppInfoManager::defaultManager().settings().push = true;
    bridges->push().registerIfConfigured();
    ASSERT_TRUE(waitUntil([this] { return !server.requests().to(QStringLiteral("/api/token")).isEmpty(); }));
    const auto last = server.requests().lastTo(QStringLiteral("/api/token"));
    ASSERT_TRUE(last);
    const sample::RecordedRequest &sent = *last;
    EXPECT_EQ(sent.method, QStringLiteral("POST"));
    EXPECT_EQ(sent.param(QStringLiteral("token")), QString::fromLatin1(PushServiceStandIn::deviceToken().toHex()));
    EXPECT_EQ(sent.param(QStringLiteral("token")).size(), 64);
}

TEST_F(PushNotificationBridgeTest, SoundAndVibrationFollowTheUserSettingsAnAbsentOneIsOff)
{
    const struct
    {
        const char *settings;
        QStringList played;
    } cases[] = {
        {"{}", {}},
        {R"({"sound":"1"})", {"sound"}},
        {R"({"shake":"1"})", {"shake"}},
        {R"({"sound":1,"shake":"1"})", {"shake", "sound"}},
        {R"({"sound":"0","shake":"0"})", {}},
        {R"({"sound":"true","shake":true})", {"shake"}},
    };
    for (const auto &c : cases) {
        setUserSettings(c.settings);
        sounds.played.clear();
        receive(R"({"taskid":"77","qmid":"1005"})", Arrival::Foreground);
        EXPECT_EQ(sounds.played, c.played) << c.settings;
    }
    sounds.played.clear();
    setUserSettings(R"({"sound":"1","shake":"1"})");
    receive(R"({"taskid":"77","qmid":"1005"})", Arrival::Opened);
    EXPECT_TRUE(sounds.played.isEmpty()) << "an opened notification is not announced again";
}

TEST_F(PushNotificationBridgeTest, OpenedPushesReachTheRootScreenOnlyThroughTheProtocolsItAdopts)
{
    receive(R"({"aid":"0","taskid":"77","qmid":"1005"})", Arrival::Opened);
    receive(R"({"taskid":"78","qmid":"2001"})", Arrival::Launch);
    receive(R"({"qmid":"1013"})", Arrival::Opened);
    receive(R"({"type":9,"aid":"3001","qmid":"C-1"})", Arrival::Launch);
    EXPECT_EQ(root.requests, (QStringList{"showTask 77", "pushToPublicViewControllerWithClip", "pushToUserHome",
                                          "showCouponsList"}));

    root.requests.clear();
    root.adoptsRemoteNotificationProcess = false;
    root.adoptsPushToUserHome = false;
    receive(R"({"taskid":"77","qmid":"1005"})", Arrival::Opened);
    receive(R"({"qmid":"1013"})", Arrival::Opened);
    EXPECT_TRUE(root.requests.isEmpty());
    EXPECT_TRUE(root.pushedScreens.isEmpty());
}

TEST_F(PushNotificationBridgeTest, OrderPushesOpenTheOrderScreensByNameWithTheOrderId)
{
    registerScreen(PushRouter::PlacedOrderScreen);
    registerScreen(PushRouter::ReceivedOrderScreen);
    const int byOrderId = int(ScreenRequest::Initializer::WithOrderId);

    receive(R"({"type":7,"oid":"90017"})", Arrival::Opened);
    receive(R"({"type":8,"oid":90018})", Arrival::Launch);

    EXPECT_EQ(root.pushedScreens,
              (QStringList{QStringLiteral("PlacedOrderDetailViewController %1 90017").arg(byOrderId),
                           QStringLiteral("ReceivedOrderDetailViewController %1 90018").arg(byOrderId)}));
}

TEST_F(PushNotificationBridgeTest, AnArticlePushOpensTheArticlesOwnScreenOnceItIsFetched)
{
    registerScreen(QStringLiteral("ArticleDetailViewController"));

    receive(R"({"aid":"3001"})", Arrival::Opened);
    ASSERT_TRUE(waitUntil([this] { return !root.pushedScreens.isEmpty(); }));
    EXPECT_EQ(root.pushedScreens.first(),
              QStringLiteral("ArticleDetailViewController %1 3001").arg(int(ScreenRequest::Initializer::WithArticle)));

    root.pushedScreens.clear();
    receive(R"({"aid":"999999"})", Arrival::Opened);
    EXPECT_TRUE(waitUntil([this] { return !server.requests().to(QStringLiteral("/api/article/body")).isEmpty(); }));
    processEventsFor(200);
    EXPECT_TRUE(root.pushedScreens.isEmpty()) << "an article the server does not know opens nothing";
}

TEST_F(PushNotificationBridgeTest, ACouponPushInUseShowsItsCardWhoseDetailOpensTheCouponNumber)
{
    registerScreen(PushRouter::CouponNumberScreen);

    receive(R"({"type":9,"aid":"3001","qmid":"C-88120"})", Arrival::Foreground);
    JurvanCouponToastView *card = nullptr;
    ASSERT_TRUE(waitUntil([&card] {
        card = qobject_cast<JurvanCouponToastView *>(JurvanToast::sharedInstance().view());
        return card != nullptr;
    }));
    ASSERT_TRUE(waitUntil([] { return !JurvanToast::sharedInstance().isShowingToast(); })) << "the card has come in";
    card->couponView()->detailButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return !root.pushedScreens.isEmpty(); }));

    EXPECT_EQ(root.pushedScreens, (QStringList{QStringLiteral("CouponNumberQRCodeViewController %1 C-88120")
                                                   .arg(int(ScreenRequest::Initializer::WithCouponNum))}));
}

TEST_F(PushNotificationBridgeTest, BadPayloadsAreLoggedWithoutTheirValuesAndIgnored)
{
    LogLines log("app.bridges");
    m_registrations.unregisterClass(PushRouter::ReceivedOrderScreen);
    EXPECT_FALSE(pushService.deliverLine("open [1,2,3]"));
    EXPECT_FALSE(pushService.deliverLine("not json at all"));
    receive(R"({"aid":{"id":"3001"},"taskid":["secret-task"]})", Arrival::Opened);
    receive(R"({"type":7})", Arrival::Launch);
    receive(R"({"type":8,"oid":"90018"})", Arrival::Opened); // no screen registered

    EXPECT_TRUE(root.requests.isEmpty());
    EXPECT_TRUE(root.pushedScreens.isEmpty());
    EXPECT_EQ(log.lines.size(), 3) << log.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.lines.join(QString()).contains(QStringLiteral("secret-task")));
}

TEST_F(PushNotificationBridgeTest, ADeveloperCanHandPayloadsInThroughTheLocalSocket)
{
    QTemporaryDir folder;
    ASSERT_TRUE(pushService.listen(folder.filePath(QStringLiteral("push"))));
    QLocalSocket socket;
    socket.connectToServer(pushService.socketPath());
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("open {\"taskid\":\"77\",\"qmid\":\"1005\"}\nnot a payload\nlaunch {\"qmid\":\"1013\"}\n");
    socket.flush();

    EXPECT_TRUE(waitUntil([this] { return root.requests.size() == 2; }));
    EXPECT_EQ(root.requests, (QStringList{"showTask 77", "pushToUserHome"}));
}

} // namespace
