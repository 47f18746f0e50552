#include "PlatformWeb/WebTestSupport.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Seller/Withdraw/PaymentRateViewController.h"
#include "support/LocalServer.h"

namespace {

// The fee rates are a suffix-less page of the content host; it must arrive as HTML and show.
class PaymentRateViewControllerTest : public frametest::FrameTest
{
protected:
    PaymentRateViewControllerTest()
    {
        ContentHost::setName(server.host());
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    }
    ~PaymentRateViewControllerTest() override { ContentHost::setName(QString()); }

    LocalServer server;
};

TEST_F(PaymentRateViewControllerTest, ShowsTheRatesPageWithoutToolbarAndItsBackPops)
{
    auto *settings = new pf::ViewController;
    auto *stack = new JurvanNavigationController(settings);
    showRoot(stack);
    auto *rates = new PaymentRateViewController;
    stack->pushViewController(rates, false);
    EXPECT_EQ(rates->url(), QUrl(QStringLiteral("http://%1/rate/rate?appId=12").arg(server.host())));
    ASSERT_TRUE(waitUntil([&] { return rates->webView()->url().isValid() && !rates->webView()->isLoading(); }, 10000));
    EXPECT_EQ(rates->navigationBar()->title(), QStringLiteral("在线支付费率明细"));
    EXPECT_TRUE(rates->isToolbarHidden());
    EXPECT_EQ(webtest::evaluate(*rates->webView(), "document.querySelector('h3').textContent").toString(),
              QStringLiteral("在线支付费率明细"));

    rates->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return stack->viewControllers().size() == 1; }));
    EXPECT_EQ(stack->topViewController(), settings);
}

} // namespace
