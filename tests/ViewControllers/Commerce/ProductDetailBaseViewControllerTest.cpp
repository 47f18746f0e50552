// The product page frame with a small page of its own: the bar's fade, the short page, the
// seller line before and after a product, and the messages screen's reports.
#include "ViewControllers/Commerce/BuyerProductPageTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/GestureRecognizer.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Commerce/BuyerProductCommentsViewController.h"
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ProductDetailViewControllerDelegate.h"

namespace {

using buyerproducttest::BuyerProductPageTest;

// A frame that shows one seller line for the product it is given and counts its fetches.
class SmallProductPage : public ProductDetailBaseViewController
{
public:
    // Null until a test sets it, which stands for a page whose product has not come yet.
    std::shared_ptr<RenderableProduct> product() const override { return shown; }
    void fetchProductInfoIfPossible() override { ++fetches; }
    // After the base has done its part, one line of 60 points is added. That is far less than the
    // screen's height, which gives the short page the scrolling test needs.
    void reloadCellViews() override
    {
        ProductDetailBaseViewController::reloadCellViews();
        UIViewFlowView::setOffsetFrame(sellerInfoCellView(), QRectF(0, 0, 320, 60));
        cellViews().append(sellerInfoCellView());
    }

    std::shared_ptr<JurvanProduct> shown;
    int fetches = 0;
};

// Plays the page that the product was opened from; a QObject as well, so that it can be set as the
// delegate object.
class ShopPage : public QObject, public ProductDetailViewControllerDelegate
{
public:
    void controllerRequestPushShopViewController(pf::ViewController *) override { ++requests; }
    int requests = 0;
};

class ProductDetailFrameTest : public BuyerProductPageTest
{
protected:
    // The page is pushed over a plain first controller and has no product yet; tests set one and
    // reload when they need it.
    SmallProductPage *open()
    {
        auto *page = new SmallProductPage;
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(page, false);
        uitest::settle();
        return page;
    }
    static std::shared_ptr<JurvanProduct> product()
    {
        auto product = std::make_shared<JurvanProduct>();
        product->productId = QStringLiteral("8130");
        product->shopId = QStringLiteral("6005");
        return product;
    }
};

TEST(ProductDetailBaseViewController, TheBarAlphaKeepsTwoDecimalsWithoutRoundingUp)
{
    // The alpha is offset / 64, held between 0 and 1 and cut after two decimals. 63.99 / 64 =
    // 0.9998 gives 0.99, where rounding would already show a full bar. The reversed value is 1
    // less the alpha, compared with a tolerance because 1 - 0.99 is not exact in binary.
    const struct {
        qreal offset;
        qreal alpha;
        qreal reversed;
    } cases[] = {{-20, 0, 1}, {0, 0, 1}, {32, 0.5, 0.5}, {63.99, 0.99, 0.01}, {64, 1, 0}, {200, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_DOUBLE_EQ(ProductDetailBaseViewController::alphaForMaxVerticalOffset(64, c.offset, false), c.alpha);
        EXPECT_NEAR(ProductDetailBaseViewController::alphaForMaxVerticalOffset(64, c.offset, true), c.reversed, 1e-9);
    }
}

TEST_F(ProductDetailFrameTest, AShortPageStillScrollsTheBarIn)
{
    // Without a product the bottom button is hidden and the flow view has the whole 568 points.
    SmallProductPage *page = open();
    EXPECT_EQ(page->navigationBar()->alpha(), 0);
    EXPECT_EQ(page->backButton()->alpha(), 1);
    EXPECT_TRUE(page->bottomButton()->isHidden());
    EXPECT_EQ(page->flowView()->frame().height(), 568);

    page->shown = product();
    page->reloadView();
    const qreal bar = page->navigationBar()->bounds().height();
    EXPECT_EQ(page->flowView()->frame().height(), 568 - ProductDetailBaseViewController::BottomButtonHeight);
    // The single 60-point line would not scroll by itself. The content is stretched to one bar
    // height more than the view, just enough offset to bring the bar in completely.
    EXPECT_EQ(page->flowView()->contentSize().height(), page->flowView()->bounds().height() + bar);

    // Half the bar's height is half the fade; the back button fades out by the same amount as the
    // bar fades in.
    page->flowView()->setContentOffset(QPointF(0, bar / 2));
    EXPECT_DOUBLE_EQ(page->navigationBar()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(page->backButton()->alpha(), 0.5);
    page->flowView()->setContentOffset(QPointF(0, bar));
    EXPECT_EQ(page->navigationBar()->alpha(), 1);
    EXPECT_EQ(page->backButton()->alpha(), 0);
}

TEST_F(ProductDetailFrameTest, TheSellerLineLeadsToTheShopOnceThereIsAProduct)
{
    SmallProductPage *page = open();
    page->reloadView();
    // Passes the line's recognizers straight to the page's handler, so no touch is sent and the
    // line needn't be visible.
    const auto tapSeller = [page] {
        for (pf::GestureRecognizer *recognizer : page->sellerInfoCellView()->gestureRecognizers())
            page->handleCellViewTapGesture(recognizer);
        uitest::settle();
    };
    tapSeller();
    EXPECT_TRUE(opened.isEmpty()) << "nothing before the product";

    // No reload follows: the handler asks for the product at the time of the tap.
    page->shown = product();
    tapSeller();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("ShopDetailViewController"));
    EXPECT_EQ(lastOpened()->request.initializer, ScreenRequest::Initializer::WithFormId);
    EXPECT_EQ(lastOpened()->request.argument, QStringLiteral("6005"));

    // Opened from a shop page: that page takes the user back instead.
    ShopPage shop;
    page->setDelegateObject(&shop);
    // The earlier tap opened the shop over this page, so the page is brought back to the top
    // first.
    stack->popToViewController(page, false);
    tapSeller();
    EXPECT_EQ(shop.requests, 1);
}

// Opening the screen twice must not double the reports. The count is never reset, so a fetch made
// while the page opened would show up here as well.
TEST_F(ProductDetailFrameTest, TheMessagesScreenOpenedTwiceRefetchesOnce)
{
    SmallProductPage *page = open();
    page->shown = product();
    page->pushCommentsViewControllerWithKeyboradShown(false);
    page->pushCommentsViewControllerWithKeyboradShown(false);
    ASSERT_NE(qobject_cast<BuyerProductCommentsViewController *>(stack->topViewController()), nullptr);

    auto &center = pf::NotificationCenter::defaultCenter();
    // One report of a new message and one of a deleted message, posted back to back, are expected
    // to end in a single fetch.
    center.post(BuyerProductCommentsViewControllerDidCommentNotification);
    center.post(BuyerProductCommentsViewControllerDidDeleteCommentNotification);
    EXPECT_EQ(page->fetches, 1);
}

} // namespace
