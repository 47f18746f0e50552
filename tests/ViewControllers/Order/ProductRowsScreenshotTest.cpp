// A shop page's product rows with their chip strip and bottom bar, drawn offscreen at 320 × 568
// to build/tests/screenshots/ for a look; each shot also checks what it shows.
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Controls/NumberSelectView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"
#include "ViewControllers/Shared/ProductParts/ProductConfirmQuantityCollectionViewCell.h"
#include "ViewControllers/Shop/ProductItemView.h"
#include "ViewControllers/Shop/ShopQuantityTable.h"

namespace {

// Builds one product whose id is 8100 + number, so number 3 is found under "8103" when quantities
// are set. Type 1 makes a FlashSaleProduct, the one kind here that carries the limit per person;
// for other types the limit argument is ignored. Number 2 gets no image id, which gives the rows a
// product without a picture.
std::shared_ptr<JurvanProduct> productOf(int number, const QString &name, const char *price, qint32 stock,
                                         qint32 type = 0, qint32 limit = 0)
{
    std::shared_ptr<JurvanProduct> product;
    if (type == 1) {
        auto offer = std::make_shared<FlashSaleProduct>();
        offer->groupLimit = limit;
        product = offer;
    } else {
        product = std::make_shared<JurvanProduct>();
    }
    product->productId = QString::number(8100 + number);
    product->name = name;
    product->price = Money::fromText(QString::fromLatin1(price));
    product->stock = stock;
    product->type = type;
    if (number != 2)
        product->imageIds = {QStringLiteral("product.400.400.0.%1").arg(100 + number)};
    return product;
}

// The page's product section: rows bound with the table's quantities, as the shop page binds them.
class ProductRows : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    ShopQuantityTable::Products products;
    ShopQuantityTable quantities;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(products.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The cast holds because this class creates a single cell type under the "product"
        // identifier; another type needs an identifier of its own.
        auto *cell = static_cast<JurvanProductTableViewCell *>(table->dequeueReusableCell(QStringLiteral("product")));
        if (!cell)
            cell = new JurvanProductTableViewCell(QStringLiteral("product"));
        const auto &product = products.at(indexPath.row());
        // Runs for new and reused cells alike, since a reused cell still shows the product of its
        // former row. The quantity is looked up by product id, not by row, so it stays right when
        // the products are reordered.
        cell->showProductRow(product, quantities.quantityOf(product->productId));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        // Asks the cell class for the height, so the table can size a row without having a cell
        // for it.
        return JurvanProductTableViewCell::heightForProduct(products.at(indexPath.row()));
    }
};

// The delivery chips over the bar.
class Chips : public pf::CollectionViewDataSource, public pf::CollectionViewFlowLayoutDelegate
{
public:
    QList<ProductPromptTag> tags;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *, int) override { return int(tags.size()); }
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *view,
                                                                 const pf::IndexPath &indexPath) override
    {
        auto *cell = static_cast<ProductConfirmQuantityCollectionViewCell *>(view->dequeueReusableCell(QStringLiteral("chip")));
        if (!cell)
            cell = new ProductConfirmQuantityCollectionViewCell(QStringLiteral("chip"));
        cell->setProductTag(tags.at(indexPath.item()));
        return cell;
    }
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *, pf::CollectionViewFlowLayout *,
                                                      const pf::IndexPath &indexPath) override
    {
        // Fills the measuring cell with the same tag the shown cell gets, so that the width
        // follows the chip's text.
        sizing.setProductTag(tags.at(indexPath.item()));
        return sizing.sizeThatFits(QSizeF(0, 0));
    }
    // Used for measuring and never handed to the collection view; keeping one avoids building a
    // cell for each size request.
    ProductConfirmQuantityCollectionViewCell sizing;
};

// Puts the shop page's parts together under the page bar: the product table, the chip strip and
// the confirm bar. A test fills rows, reloads the table and then calls reloadBottom, which works
// out the bar and the chips from the same products and quantities. The table and the chips view
// hold plain pointers to the rows and chips members, so these must not be replaced or moved while
// the views use them.
class ProductRowsScreenshotTest : public forumtest::ForumCellsTest
{
protected:
    ProductRowsScreenshotTest()
    {
        pageBar()->setTitle(QStringLiteral("店铺详情"));
        // Starts under the 64 points at the top and ends at 64 + 459 = 523, which leaves 45 points
        // at the bottom of the 568-point page.
        table = new pf::TableView(QRectF(0, 64, 320, 504 - 45), pf::TableView::Style::Plain, root);
        table->setBackgroundColor(skinColor(SkinPalette::l));
        table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        bar = new ConfirmBottomBar(QStringLiteral("确认下单"), root, [](pf::Control *) {}, root);
        strip = new pf::View(root);
        strip->setBackgroundColor(QColor(0, 0, 0, 77));
        // Gets an empty frame here; reloadBottom places it once the bar's height is known.
        chipsView = new JurvanMaximumSpacingCollectionView(QRectF(), nullptr, strip);
        chipsView->setBackgroundColor(Qt::transparent);
        // In the 34-point strip the insets of 10 above and below leave 14 points for the chips.
        chipsView->setContentInset(QMarginsF(15, 10, 15, 10));
        chipsView->setDataSource(&chips);
        chipsView->maximumSpacingLayout()->setDelegate(&chips);
        // No self pick-up, but delivery from 50.00 upwards: this gives the two chips the test
        // looks for.
        shop.selfFetchEnabled = false;
        shop.toHomeEnabled = true;
        shop.toHomeMinAmount = Money::fromText(QStringLiteral("50"));
    }
    // The rows member is destroyed before the base class part of the fixture, so the table goes
    // first, while its data source and delegate still exist.
    ~ProductRowsScreenshotTest() override { delete table; }

    // The bar and the chips follow the quantities, as the shop page's reload does.
    void reloadBottom()
    {
        const auto totals = rows.quantities.totalsOver(rows.products);
        bar->setAmount(qint32(totals.count), totals.price);
        // Reads the bar's height after setAmount and keeps its bottom edge at 568, whatever the
        // height is.
        bar->setFrame(QRectF(QPointF(0, 568 - bar->frame().height()), bar->frame().size()));
        // The second argument is what is still missing for delivery. With a total of 60.27 it is
        // 50 - 60.27 = -10.27, so the minimum is met; with 40.28 it is 9.72 and the chip asks for
        // that much more.
        chips.tags = ProductPromptTag::tagsOfShop(shop, shop.toHomeMinAmount - totals.price);
        // Depends on the bar's new frame, so it has to follow the bar's setFrame.
        strip->setFrame(QRectF(0, bar->frame().top() - 34, 320, 34));
        chipsView->setFrame(strip->bounds());
        chipsView->reloadData();
        // Carries out the pending layout now, so that the checks can read cells and frames
        // straight after this call.
        pf::LayoutScheduler::flush();
    }
    QList<JurvanProductTableViewCell *> visible() const
    {
        QList<JurvanProductTableViewCell *> shown;
        for (pf::TableViewCell *cell : table->visibleCells())
            shown << static_cast<JurvanProductTableViewCell *>(cell);
        return shown;
    }
    // True when each visible row either has its picture or shows the no-picture label. Without the
    // exception for the label, the product without an image id would keep the wait going until it
    // times out. With no visible rows it is true at once, so the table must be laid out before
    // waiting on it.
    bool picturesArrived() const
    {
        for (JurvanProductTableViewCell *cell : visible()) {
            pf::ImageView *picture = cell->itemView()->imageView();
            if (!cell->itemView()->noPictureLabel() && picture->image().isNull())
                return false;
        }
        return true;
    }

    JurvanShop shop;
    ProductRows rows;
    Chips chips;
    pf::TableView *table = nullptr;
    ConfirmBottomBar *bar = nullptr;
    pf::View *strip = nullptr;
    JurvanMaximumSpacingCollectionView *chipsView = nullptr;
};

TEST_F(ProductRowsScreenshotTest, RowsOfEveryKindWithChipsAndBar)
{
    // One row for each case: plain, without a picture, flash sale limited to 2, group buy (type
    // 2), sold out (stock 0) and a name too long for a short line. The checks below read the cells
    // by their place in this list.
    rows.products = {productOf(1, QStringLiteral("补胎（单次）"), "0.10", 999),
                     productOf(2, QStringLiteral("打气（免费试用）"), "0.20", 999),
                     productOf(15, QStringLiteral("周末限时：补胎两次卡"), "0.10", 50, 1, 2),
                     productOf(18, QStringLiteral("团购：山地车年度保养"), "199.00", 40, 2),
                     productOf(6, QStringLiteral("刹车皮（一对）"), "12.50", 0),
                     productOf(3, QStringLiteral("山地车内胎 26寸，美嘴、法嘴都有，丁基橡胶，耐扎耐磨"), "19.99", 30)};
    rows.quantities.setQuantity(QStringLiteral("8101"), 1);
    rows.quantities.setQuantity(QStringLiteral("8102"), 1);
    // Five items in all: 0.10 + 0.20 + 3 × 19.99 = 60.27, above the 50.00 delivery minimum.
    rows.quantities.setQuantity(QStringLiteral("8103"), 3);
    table->reloadData();
    reloadBottom();
    // Pictures load asynchronously; a shot taken earlier could show empty picture boxes.
    ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    writeShot(QStringLiteral("product-rows"));

    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        root, {"店铺详情", "补胎（单次）", "￥0.10", "价格", "打气（免费试用）", "无图", "价格(每人限购2件)",
               "团购商品只能单独下单", "￥199.00", "刹车皮（一对）", "5件商品", "总计: ￥60.27", "确认下单", "不可自提",
               "可配送"}));
    const QList<JurvanProductTableViewCell *> shown = visible();
    // Stops the test here if fewer rows are visible, because the lines below index up to 4.
    ASSERT_GE(shown.size(), 5);
    EXPECT_EQ(shown.at(0)->productCount(), 1);
    EXPECT_TRUE(shown.at(3)->itemView()->numberSelectView()->isHidden()) << "a group buy has no stepper";
    EXPECT_EQ(shown.at(4)->itemView()->numberSelectView()->maxValue(), 0) << "sold out";
    EXPECT_EQ(shown.at(1)->frame().top(), shown.at(0)->frame().bottom());
    EXPECT_EQ(bar->frame().bottom(), 568);
    // Two chips, pick-up first and delivery second; the color check below reads the second and
    // needs it to exist.
    ASSERT_EQ(chipsView->visibleCells().size(), 2);
    EXPECT_EQ(chipsView->cellForItemAtIndexPath(pf::IndexPath(0, 1))->backgroundColor(),
              ProductConfirmQuantityCollectionViewCell::availableColor());

    // One lamp less: 0.30 + 19.99 × 2 is short of the 50.00 minimum.
    rows.quantities.setQuantity(QStringLiteral("8103"), 2);
    // Both halves are refreshed: the table for the row's own quantity, the bottom for the total
    // and the chips.
    table->reloadData();
    reloadBottom();
    writeShot(QStringLiteral("product-rows-short-of-minimum"));
    // 1 + 1 + 2 = 4 items for 0.30 + 39.98 = 40.28, and 50.00 - 40.28 = 9.72 is still missing.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(root, {"4件商品", "总计: ￥40.28", "还差9.72元起送"}));
    EXPECT_EQ(chipsView->cellForItemAtIndexPath(pf::IndexPath(0, 1))->backgroundColor(), skinColor(SkinPalette::b));
}

} // namespace
