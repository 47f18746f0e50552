#include "Core/Config/ConfigTestSupport.h"

#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXApiStandIn.h"
#include "support/WaitUntil.h"


namespace {

class ClickRecorder : public pf::AlertViewDelegate
{
public:
    QList<int> clicks;
    void clickedButtonAtIndex(pf::AlertView *, int index) override { clicks.append(index); }
};

class UtilHelperWeChatTest : public AppStateTest
{
protected:
    UtilHelperWeChatTest()
    {
        // Lets alerts appear and go without running their animations.
        pf::AnimationDriver::setCompletesImmediately(true);
        window.makeKeyAndVisible();
    }
    ~UtilHelperWeChatTest() override
    {
        // Alerts still open are closed while the window exists, since members are destroyed only
        // after this body. Immediate completion is switched off after that, so it still covers
        // these dismissals.
        pf::OverlayDialog::dismissAllAsCancelled();
        pf::AnimationDriver::setCompletesImmediately(false);
        WXApi::install(nullptr);
    }

    QList<pf::AlertView *> shownAlerts() const
    {
        QList<pf::AlertView *> alerts = window.findChildren<pf::AlertView *>();
        // An alert may remain a child of the window while it is being dismissed, so only presented
        // ones are kept.
        alerts.removeIf([](const pf::AlertView *alert) { return !alert->isPresented(); });
        return alerts;
    }

    // Taps a button of the one alert on screen and lets it go away.
    void tap(int index)
    {
        const auto alerts = shownAlerts();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(alerts.size(), 1);
        pf::Button *button = alerts.first()->button(index);
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        // Gone from the window once its dismissal has finished and been reported.
        ASSERT_TRUE(waitUntil([this] { return window.findChildren<pf::AlertView *>().isEmpty(); }));
    }

    pf::Window window;
};

TEST_F(UtilHelperWeChatTest, WithoutWeChatAnAlertOffersTheDownloadToTheDelegate)
{
    ClickRecorder recorder;
    EXPECT_FALSE(UtilHelper::isWXInstalledWithAlertViewDelegate(&recorder));
    const auto alerts = shownAlerts();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first()->title(), QStringLiteral("没有检测到微信应用"));
    EXPECT_EQ(alerts.first()->message(), QStringLiteral("您还没有安装微信，是否要下载安装？"));
    EXPECT_EQ(alerts.first()->buttonTitle(0), QStringLiteral("取消"));
    EXPECT_EQ(alerts.first()->buttonTitle(1), QStringLiteral("好的"));
    tap(1);
    EXPECT_EQ(recorder.clicks, QList<int>{1});
}

TEST_F(UtilHelperWeChatTest, OnlyTheAgreeingButtonRunsTheInstallingBlock)
{
    int installs = 0;
    // The call returns false at once, and the block runs later, when the button is tapped. The
    // counter is captured by reference and must outlive the alert.
    EXPECT_FALSE(UtilHelper::checkWXAppAvaliableWithInstallingBlock([&] { ++installs; }));
    tap(0);
    EXPECT_EQ(installs, 0);

    // A second alert is needed, as the first went away with its cancel button.
    EXPECT_FALSE(UtilHelper::checkWXAppAvaliableWithInstallingBlock([&] { ++installs; }));
    tap(1);
    EXPECT_EQ(installs, 1);
}

TEST_F(UtilHelperWeChatTest, WithWeChatInstalledNothingIsShown)
{
    auto installed = std::make_shared<WXApiStandIn>();
    installed->setInstalled(true);
    WXApi::install(installed);
    int installs = 0;
    // No delegate is needed when no alert comes up.
    EXPECT_TRUE(UtilHelper::isWXInstalledWithAlertViewDelegate(nullptr));
    EXPECT_TRUE(UtilHelper::checkWXAppAvaliableWithInstallingBlock([&] { ++installs; }));
    EXPECT_TRUE(UtilHelper::checkWXVersionWithAlertViewDelegate(nullptr));
    // Gives an alert shown with a delay the chance to appear before the check.
    processEventsFor(20);
    EXPECT_TRUE(shownAlerts().isEmpty());
    EXPECT_EQ(installs, 0);
}

TEST_F(UtilHelperWeChatTest, TheStandInKeepsTheKeyButKnowsNoWeChatApp)
{
    // A blank key is refused. A usable one is accepted, yet registering does not make the app
    // count as installed.
    EXPECT_FALSE(WXApi::registerApp(QStringLiteral(" ")));
    EXPECT_TRUE(WXApi::registerApp(QStringLiteral("wx4f2a9c7e1b")));
    EXPECT_FALSE(WXApi::isWXAppInstalled());
    EXPECT_FALSE(WXApi::isWXAppSupportApi());
}

} // namespace
