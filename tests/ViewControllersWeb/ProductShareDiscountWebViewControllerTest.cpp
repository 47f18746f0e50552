#include "PlatformWeb/WebTestSupport.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Commerce/ProductShareDiscountWebViewController.h"
#include "support/LocalServer.h"

namespace {

// The group product page pushes the offer's page with the product's link; the page's back
// button returns to the product.
class ProductShareDiscountWebViewControllerTest : public frametest::FrameTest
{
protected:
    ProductShareDiscountWebViewControllerTest() { WelmAppHostInfo::info().setMainHost(server.host()); }

    LocalServer server;
};

TEST_F(ProductShareDiscountWebViewControllerTest, ShowsTheOfferPageAndItsBackPopsToTheProduct)
{
    ScreenRequest request;
    request.className = QStringLiteral("ProductShareDiscountWebViewController");
    auto made = ViewControllerRegistry::make({request});
    auto *offer = qobject_cast<ProductShareDiscountWebViewController *>(made.get());
    ASSERT_TRUE(offer) << "registered by its name";
    made.release();
    auto *product = new pf::ViewController;
    auto *stack = new JurvanNavigationController(product);
    showRoot(stack);
    offer->setUrl(QUrl(server.baseUrl() + QStringLiteral("/web/share-discount.html")));
    stack->pushViewController(offer, false);
    ASSERT_TRUE(waitUntil([&] { return offer->webView()->url().isValid() && !offer->webView()->isLoading(); }, 10000));
    EXPECT_EQ(offer->navigationBar()->title(), QStringLiteral("分享获免单"));
    EXPECT_EQ(webtest::evaluate(*offer->webView(), "document.querySelector('h1').textContent").toString(),
              QStringLiteral("分享获免单"));

    offer->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return stack->viewControllers().size() == 1; }));
    EXPECT_EQ(stack->topViewController(), product);
}

} // namespace
