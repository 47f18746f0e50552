/*
 * Draws the shop page in four situations and checks the frames of its floating parts: a shop with
 * products, one without, a deleted one, and a page whose frame changes while a quantity does.
 * Pages are opened by id and waited for until they are still, then written to an image and
 * measured. The deleted shop is handed over as an object and is waited for by its alert.
 */
#include "ViewControllers/Order/ShopPageTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"
#include "ViewControllers/Shop/ProductItemView.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailTagsView.h"

namespace {

using Rules = ShopDetailRules;

// The shop page drawn to screenshots/shop-page-*.png beside the test program, 320 × 568, in the
// blue theme.
class ShopDetailScreenshotTest : public shoppagetest::ShopPageTest
{
protected:
    ShopDetailScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    // The skin manager is one shared instance, so the theme is put back for the tests that follow.
    ~ShopDetailScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Returns the page once it is still: the given number of products is in, no toast is up and
    // the window is at rest. A toast still showing would be drawn into the shot.
    ShopDetailViewController *shownPage(const QString &shopId, qsizetype products)
    {
        ShopDetailViewController *page = openById(shopId);
        EXPECT_TRUE(productsShown(page, products));
        EXPECT_TRUE(waitUntil([this] { return toastText().isEmpty(); }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        return page;
    }
    bool shows(const QStringList &texts) { return uitest::showsTexts<RLBAttributedLabel>(&window(), texts); }
};

TEST_F(ShopDetailScreenshotTest, ThePageWithHeaderRowsProductsChipsAndBar)
{
    signIn(QStringLiteral("aming"));
    ShopDetailViewController *page = shownPage(QStringLiteral("6001"), 3);
    // Membership comes on its own, so waiting for the products does not cover it. The member row's
    // text depends on it.
    ASSERT_TRUE(waitUntil([page] { return page->memberStatus() == Rules::Member; }));
    // Sets the quantity of product 8001 to 2 through the notification the page listens to. The
    // bar's "2件商品" comes from this.
    pf::NotificationCenter::defaultCenter().post(JurvanProductTableViewCell::ProductCountDidChangeNotification,
                                                 QVariant::fromValue(pf::CodingPtr(page->productOfId(QStringLiteral("8001")))),
                                                 {{JurvanProductTableViewCell::CountKey, 2}});
    uitest::settle();
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-page"));
    EXPECT_TRUE(shows({QStringLiteral("溪口早餐铺"), QStringLiteral("店铺简介"), Rules::ConfirmOrderText,
                       QStringLiteral("2件商品"), QStringLiteral("可自提")}));

    // Under the header: the coupon and member rows, the hot discussion and the products.
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-page-rows"));
    EXPECT_TRUE(shows({QStringLiteral("优惠券"), QStringLiteral("会员介绍"), Rules::HotDiscussionText,
                       Rules::ProductsHeaderText}));
    EXPECT_EQ(page->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    const QRectF bar = page->bottomBar()->frame();
    EXPECT_EQ(bar.bottom(), 568);
    EXPECT_EQ(bar.width(), 320);
    // The chips sit directly on the bar and cover the lower end of the table, which reaches down
    // to the bar as well. The table's bottom inset equals the chips' height, so its last row can
    // be scrolled clear of them.
    EXPECT_EQ(page->tagsView()->frame(), QRectF(0, bar.top() - ShopDetailViewController::kTagsViewHeight, 320,
                                                ShopDetailViewController::kTagsViewHeight));
    EXPECT_EQ(page->tableView()->frame(), QRectF(0, 64, 320, bar.top() - 64));
    EXPECT_EQ(page->tableView()->contentInset().bottom(), ShopDetailViewController::kTagsViewHeight);
}

TEST_F(ShopDetailScreenshotTest, AShopWithoutProductsHasNoBarAndNoChips)
{
    ShopDetailViewController *page = shownPage(QStringLiteral("6007"), 0);
    writeShot(QStringLiteral("shop-page-empty"));
    EXPECT_TRUE(shows({QStringLiteral("城东二手家电"), Rules::HotDiscussionText}));
    EXPECT_FALSE(shows({Rules::ProductsHeaderText}));
    EXPECT_TRUE(page->bottomBar()->isHidden());
    EXPECT_TRUE(page->tagsView()->isHidden());
    // With bar and chips hidden the table takes all the room under the navigation bar: 568 - 64 =
    // 504.
    EXPECT_EQ(page->tableView()->frame(), QRectF(0, 64, 320, 504));
}

TEST_F(ShopDetailScreenshotTest, ADeletedShopShowsItsAlert)
{
    auto deleted = std::make_shared<JurvanShop>();
    deleted->formId = QStringLiteral("6007");
    deleted->title = QStringLiteral("城东二手家电");
    // This status is what marks the shop as deleted and brings up the alert.
    deleted->status = -1;
    openWithShop(deleted);
    ASSERT_TRUE(waitUntil([this] { return shownAlert() != nullptr; }));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-page-deleted"));
    EXPECT_TRUE(shows({Rules::DeletedTitleText, QStringLiteral("“城东二手家电”"), Rules::BackText}));
}

} // namespace

// The order bar and the delivery chips float over the table's bottom, which is inset by the
// chips' height. When the page's frame changes under them (a tab bar shown by a screen pushed
// over the page, then hidden again) while a quantity changes, they keep to the page's bottom,
// so the lowest row's price shows above the chips.
TEST_F(ShopDetailScreenshotTest, TheChipsNeverCoverTheLowestRowsPrice)
{
    ShopDetailViewController *page = shownPage(QStringLiteral("6003"), 7);
    pf::View *container = stack->view();
    const QRectF full = container->frame();
    // Takes 49 off the page's bottom, as a tab bar would. The quantity changes while the page is
    // short, and the full frame returns after the posted work has run. A bar still placed for the
    // short page would fail the checks below.
    container->setFrame(full.adjusted(0, 0, 0, -49));
    pf::NotificationCenter::defaultCenter().post(JurvanProductTableViewCell::ProductCountDidChangeNotification,
                                                 QVariant::fromValue(pf::CodingPtr(page->products().first())),
                                                 {{JurvanProductTableViewCell::CountKey, 1}});
    ASSERT_TRUE(waitForPostedTasks()) << "the bar shows the new total";
    container->setFrame(full);
    pf::TableView *table = page->tableView();
    // Scrolls as far down as the table allows, because the lowest row meets the chips only there.
    table->setContentOffset(table->maximumContentOffset(), false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-page-bottom"));

    const QRectF bar = page->bottomBar()->frame();
    EXPECT_EQ(bar.bottom(), page->view()->bounds().bottom());
    EXPECT_EQ(page->tagsView()->frame().bottom(), bar.top());
    EXPECT_EQ(table->frame().bottom(), bar.top());
    // Index paths count from zero, so both the last section and its last row are one less than the
    // counts.
    const pf::IndexPath last(table->numberOfSections() - 1, table->numberOfRowsInSection(table->numberOfSections() - 1) - 1);
    auto *row = qobject_cast<JurvanProductTableViewCell *>(table->cellForRowAtIndexPath(last));
    ASSERT_NE(row, nullptr);
    pf::Label *price = row->itemView()->priceLabel();
    // The label's bounds are in its own coordinates and must be converted to the page's before
    // they can be compared with the chips' frame.
    EXPECT_LE(price->convertRectTo(price->bounds(), page->view()).bottom(), page->tagsView()->frame().top());
}
