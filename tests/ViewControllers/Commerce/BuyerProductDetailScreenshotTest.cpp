/*
 * Draws the retail product page in its main states and writes a picture of each: available,
 * scrolled, sold out, offline, and with the purchase sheet open. A page is opened by product id
 * through shownPage(), which returns only once the page is loaded, no toast is left and nothing
 * moves. After each picture the test looks for the texts in the window, and in some states also
 * checks frames, colours and opacity. The theme is shared by the whole process, so the fixture
 * sets it before a test and puts it back afterwards.
 */
#include "ViewControllers/Commerce/BuyerProductPageTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Shared/ProductParts/ProductConfirmQuantityCollectionViewCell.h"

namespace {

// The retail product page drawn to screenshots/product-page-*.png beside the test program,
// 320 × 568, in the blue theme.
class BuyerProductDetailScreenshotTest : public buyerproducttest::BuyerProductPageTest
{
protected:
    BuyerProductDetailScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    // The skin manager is a shared instance. Without this reset, tests that run later in the same
    // program would get the blue theme.
    ~BuyerProductDetailScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Each wait is needed for a steady picture: for the page's data, for toasts to go, and for
    // animations to end. They are EXPECTs because an ASSERT cannot be used in a function that
    // returns a value.
    BuyerProductDetailViewController *shownPage(const QString &productId)
    {
        BuyerProductDetailViewController *page = openById(productId);
        EXPECT_TRUE(shown(page));
        EXPECT_TRUE(waitUntil([this] { return toastText().isEmpty(); }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        return page;
    }
    // Searches the whole window and not just the page, so texts in the navigation bar and in the
    // sheet are found too.
    bool shows(const QStringList &texts) { return uitest::showsTexts<RLBAttributedLabel>(&window(), texts); }
};

TEST_F(BuyerProductDetailScreenshotTest, AnAvailableProduct)
{
    BuyerProductDetailViewController *page = shownPage(QStringLiteral("8130"));
    writeShot(QStringLiteral("product-page-retail"));
    EXPECT_TRUE(shows({QStringLiteral("16.67"), QStringLiteral("厨房深度清洁（三小时）"), QStringLiteral("送货上门"),
                       BuyerProductDetailViewController::BuyTitle}));
    // At the top of the page the navigation bar is fully transparent. It becomes opaque with
    // scrolling, which the second half of this test checks.
    EXPECT_EQ(page->navigationBar()->alpha(), 0);
    EXPECT_EQ(page->bottomButton()->frame(), QRectF(0, 568 - 49, 320, 49));
    EXPECT_EQ(page->bottomButton()->backgroundColor(), QColor(249, 135, 0));

    // Scrolled by a bar height: the bar is opaque and the round back button gone.
    page->flowView()->setContentOffset(QPointF(0, 400));
    // The opacity is read only after the screen has come to rest, so that no value from the middle
    // of a change is compared.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product-page-retail-scrolled"));
    EXPECT_TRUE(shows({ProductDetailBaseViewController::TitleText, QStringLiteral("商家信息"), QStringLiteral("绿萝妈妈"),
                       QStringLiteral("推荐理由")}));
    EXPECT_EQ(page->navigationBar()->alpha(), 1);
    EXPECT_EQ(page->backButton()->alpha(), 0);
}

// Both products are opened in one test, the second page after the first, and each has its own mask
// text over the page.
TEST_F(BuyerProductDetailScreenshotTest, SoldOutAndOfflineProducts)
{
    shownPage(QStringLiteral("8131"));
    writeShot(QStringLiteral("product-page-sold-out"));
    EXPECT_TRUE(shows({BuyerProductDetailViewController::SoldOutMaskText, ProductDetailBaseViewController::RelatedTagline,
                       QStringLiteral("明前绿茶（二两）"), QStringLiteral("成交 64")}));

    shownPage(QStringLiteral("8132"));
    writeShot(QStringLiteral("product-page-offline"));
    EXPECT_TRUE(shows({BuyerProductDetailViewController::DeletedMaskText, QStringLiteral("招牌骨汤面"),
                       QStringLiteral("18.00"), QStringLiteral("评价数 31")}));
}

TEST_F(BuyerProductDetailScreenshotTest, ThePurchaseSheetWithItsChips)
{
    // Signed in before the page opens, so that the buy button leads to the sheet.
    signIn(QStringLiteral("xiaoyu"));
    BuyerProductDetailViewController *page = shownPage(QStringLiteral("8130"));
    page->bottomButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product-page-sheet"));
    // One piece at 16.67 leaves 33.33 missing, which puts this shop's delivery minimum at 50.00.
    // Collection is off as well, so neither chip is available.
    EXPECT_TRUE(shows({QStringLiteral("库存:  30"), ProductConfirmQuantityView::CaptionText, QStringLiteral("不可自提"),
                       QStringLiteral("还差33.33元起送"), BuyerProductDetailViewController::ConfirmTitle}));
    BuyerProductDetailConfirmView *sheet = page->presentingConfirmView();
    // An ASSERT, because the lines below read through this pointer.
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->frame(), QRectF(0, 0, 320, 568 - 49)) << "the bar is clear, so the sheet covers it";
    // The chips are found through the QObject tree under the quantity row, so the test does not
    // depend on how the collection view arranges its cells.
    const auto chips = sheet->quantityView()->findChildren<ProductConfirmQuantityCollectionViewCell *>();
    ASSERT_EQ(chips.size(), 2);
    for (const auto *chip : chips)
        EXPECT_NE(chip->backgroundColor(), ProductConfirmQuantityCollectionViewCell::availableColor()) << "none available";
}

} // namespace
