// A seller's road from the product list through the real retail editor, and a buyer's look at the
// shop afterwards, against the sample portal.
#include "ViewControllers/Order/ShopPageTestSupport.h"

#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectView.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementViewController.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditPictures.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditViewController.h"

#include <QImage>
#include <QPointer>

#include <algorithm>

namespace {

// Joins the seller's list, the editor and the buyer's shop page in one run against the same
// server, so a product saved on one screen can be looked for on the others.
class ProductPublishingRoadTest : public shoppagetest::ShopPageTest
{
protected:
    // Picture uploads go to the test's own server. The host is a process-wide setting, so the
    // destructor has to put it back.
    ProductPublishingRoadTest() { WelmAppHostInfo::info().setQnImageUploadHost(server.host()); }
    ~ProductPublishingRoadTest() override
    {
        // The next test's server listens elsewhere: no kept connection may outlive this one.
        QNImageUploadService::defaultService().clearConnectionCache();
        WelmAppHostInfo::info().setQnImageUploadHost(WelmAppHostInfo::DefaultImageUploadHost);
    }

    // The owner's list of aming's tea shop, as the shop menu opens it.
    ProductManagementViewController *openSellersList()
    {
        // Only the id is set; the list loads its products from the server.
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = QStringLiteral("6006");
        auto *list = new ProductManagementViewController;
        list->setShop(shop);
        list->setTitle(QStringLiteral("商品管理"));
        // The list is pushed over an empty root controller, so it sits on a stack that can take
        // the editor and be popped back to.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(list, false);
        EXPECT_TRUE(settled(list));
        return list;
    }
    // Waits until neither a refresh nor a further page is loading. The result tells whether that
    // happened in time; the settling is done either way.
    static bool settled(ProductManagementViewController *list)
    {
        const bool done = waitUntil([list] { return !list->isRefreshing() && !list->isFetchingMore(); });
        uitest::settle();
        return done;
    }
    // Goes through the begin and end calls, as entering and leaving the field would, so the editor
    // handles the text as finished input.
    static void leave(ProductEditViewController *editor, FieldEditCell *cell, const QString &text)
    {
        editor->jurvantextViewDidBeginEditing(cell->textView());
        cell->textView()->setText(text);
        editor->jurvantextViewDidEndEditing(cell->textView());
    }
    // The index in the product list is used as the table row in section 0. The first match counts,
    // and -1 means the name is not listed.
    static int rowOf(ProductManagementViewController *list, const QString &name)
    {
        const auto &products = list->list().products();
        for (int row = 0; row < products.size(); ++row)
            if (products.at(row)->name == name)
                return row;
        return -1;
    }
    static ProductManagementTableViewCell *cellAt(ProductManagementViewController *list, int row)
    {
        // Scrolls without animation so the row is in view before its cell is asked for. A missing
        // cell or one of another type comes back as null.
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        return qobject_cast<ProductManagementTableViewCell *>(
            list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
};

TEST_F(ProductPublishingRoadTest, ARetailProductPublishedFromTheListIsOnSaleThereAndOnTheBuyersShopPage)
{
    // The name is how the product is found again in the list and on the shop page, so no other
    // product may share it.
    const QString name = QStringLiteral("明前龙井二两装");
    signIn(QStringLiteral("aming"));
    ProductManagementViewController *list = openSellersList();
    list->navigationRightButtonTapped();
    // Picks the retail type by calling the list's handler directly instead of tapping in the
    // selection view.
    list->createProductTypeSelectView(list->productTypeSelectView(), CreateProductTypeSelectView::RetailProductIndex);
    uitest::settle();
    // The editor may be destroyed once the list takes the product over. A QPointer turns null
    // then, which the wait below relies on.
    QPointer<ProductEditViewController> editor = qobject_cast<ProductEditViewController *>(top());
    ASSERT_TRUE(editor);
    editor->titleTextView()->setText(name);
    editor->jurvanTextViewDidChange(editor->titleTextView());
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(0x5B, 0x8C, 0x3A));
    editor->pictures()->appendCroppedImage(picture);
    leave(editor, editor->priceCell(), QStringLiteral("68"));
    leave(editor, editor->stockCell(), QStringLiteral("30"));
    editor->saveButtonTapped();
    // Either sign will do: the editor is gone, or another screen lies on top of it.
    ASSERT_TRUE(waitUntil([&] { return editor.isNull() || top() != editor; })) << "the list takes the saved product";

    // The list went on to the column application; back on the list, the new row tells its state.
    stack->popToViewController(list, false);
    uitest::settle();
    const int row = rowOf(list, name);
    ASSERT_GE(row, 0);
    ProductManagementTableViewCell *cell = cellAt(list, row);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->onSaleIconView()->isHidden()) << "on sale";
    // The button offers to take the product off sale, so its title confirms the same state as the
    // icon.
    EXPECT_EQ(cell->onSaleButton()->title(), QStringLiteral("下架"));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product_management_published"));
    // The row was first checked without asking for a refresh; now the list is loaded anew, so the
    // online flag comes from the server's answer.
    list->pullTableViewToRefresh();
    ASSERT_TRUE(settled(list));
    ASSERT_GE(rowOf(list, name), 0);
    // The row is looked up again because a refresh may change the order.
    EXPECT_TRUE(list->list().products().at(rowOf(list, name))->online) << "as the server keeps it";

    // Switches to a buyer's account, so the shop page is loaded as a customer sees it.
    signIn(QStringLiteral("xiaoyu"));
    ShopDetailViewController *page = openById(QStringLiteral("6006"));
    EXPECT_TRUE(waitUntil([&] {
        uitest::settle();
        // Read anew on each round of the wait, since the page's products arrive after it has
        // opened.
        const auto &products = page->products();
        return std::any_of(products.begin(), products.end(), [&](const auto &product) { return product->name == name; });
    })) << "the buyer's shop page lists it";
}

} // namespace
