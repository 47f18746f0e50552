/*
 * Checks that a strip of wrapping chips places its items where its own sizeThatFits says, with
 * gaps of 5 between chips and between rows. One helper object serves as data source and layout
 * delegate, so a test sets a list of sizes, asks for the fitting size and calls placed() to lay
 * the chips out and read their frames. The remaining tests cover which layout object the view
 * accepts and how a chip cell shows a tag.
 */
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/Shared/ProductParts/ProductConfirmQuantityCollectionViewCell.h"

#include <gtest/gtest.h>

namespace {

// Items of given sizes in one section, each drawn by a chip cell.
class Items : public pf::CollectionViewDataSource, public pf::CollectionViewFlowLayoutDelegate
{
public:
    // The single input of the layout tests: the item count and each item's size are read from it
    // on every call, so a test may replace it between measurements.
    QList<QSizeF> sizes;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *, int) override { return int(sizes.size()); }
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *view,
                                                                 const pf::IndexPath &) override
    {
        // A reused cell is preferred and a new one is made only when none is waiting. Both places
        // must use the same identifier, or discarded cells would not be found again.
        auto *cell = view->dequeueReusableCell(QStringLiteral("chip"));
        return cell ? cell : new ProductConfirmQuantityCollectionViewCell(QStringLiteral("chip"));
    }
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *, pf::CollectionViewFlowLayout *,
                                                      const pf::IndexPath &indexPath) override
    {
        return sizes.at(indexPath.item());
    }
};

class JurvanMaximumSpacingCollectionViewTest : public testing::Test
{
protected:
    JurvanMaximumSpacingCollectionViewTest()
    {
        view.setDataSource(&items);
        view.maximumSpacingLayout()->setDelegate(&items);
    }

    QList<QRectF> placed()
    {
        // Reloading comes first so that the view takes in the current list. Frames are read only
        // after the layout pass and the flush, or they could still belong to the previous list.
        view.reloadData();
        view.layoutIfNeeded();
        pf::LayoutScheduler::flush();
        QList<QRectF> frames;
        for (int i = 0; i < items.sizes.size(); ++i)
            frames << view.frameForItemAtIndexPath(pf::IndexPath(0, i));
        return frames;
    }

    // Declared before the view, so it is destroyed after it, and the view's pointers to its data
    // source and delegate stay valid for the view's whole life.
    Items items;
    JurvanMaximumSpacingCollectionView view {QRectF(0, 0, 200, 100)};
};

TEST_F(JurvanMaximumSpacingCollectionViewTest, RowsWrapWhereTheSizeSaysTheyDo)
{
    items.sizes = {QSizeF(60, 20), QSizeF(60, 20), QSizeF(60, 20)};
    // Three chips end at 190, yet the width is 3 * (60 + 5) = 195. The height of 0 passed in is no
    // limit.
    EXPECT_EQ(view.sizeThatFits(QSizeF(200, 0)), QSizeF(195, 20)) << "the spacing after the last chip counts";
    EXPECT_EQ(placed(), (QList<QRectF> {QRectF(0, 0, 60, 20), QRectF(65, 0, 60, 20), QRectF(130, 0, 60, 20)}));

    items.sizes.append(QSizeF(60, 24));
    // A fourth chip would run from 195 to 255, past the edge at 200, so it starts a row at 20 + 5
    // = 25. The size is asked before placed() reloads the view, so sizeThatFits has to read the
    // changed list by itself.
    EXPECT_EQ(view.sizeThatFits(QSizeF(200, 0)), QSizeF(195, 20 + 5 + 24));
    EXPECT_EQ(placed().last(), QRectF(0, 25, 60, 24));
}

TEST_F(JurvanMaximumSpacingCollectionViewTest, SizeAndPlacementAgreeForAnyMix)
{
    // Widths that end a row right at the edge, one wider than the whole strip, and a tall chip.
    items.sizes = {QSizeF(95, 20), QSizeF(100, 20), QSizeF(250, 20), QSizeF(30, 40), QSizeF(30, 20), QSizeF(140, 20)};
    // Expected rows: 95 and 100 at top 0, the 250 wide chip alone at 25, both 30 wide chips at 50,
    // and the last at 50 + 40 + 5 = 95, because 70 + 140 would pass 200.
    const QList<QRectF> frames = placed();
    qreal bottom = 0;
    for (int i = 0; i < frames.size(); ++i) {
        bottom = std::max(bottom, frames.at(i).bottom());
        // An equal top means the same row, where a chip starts 5 after its neighbour. Any other
        // top means a new row, which starts at the left edge.
        if (i > 0 && frames.at(i).top() == frames.at(i - 1).top())
            EXPECT_EQ(frames.at(i).left(), frames.at(i - 1).right() + 5) << i;
        else if (i > 0)
            EXPECT_EQ(frames.at(i).left(), 0) << i;
        // Only a chip that starts its row may run past the edge, as the 250 wide one does.
        EXPECT_TRUE(frames.at(i).right() <= 200 || frames.at(i).left() == 0) << i;
    }
    EXPECT_EQ(frames.at(1).top(), 0) << "95 + 5 + 100 ends exactly at the edge";
    EXPECT_EQ(frames.at(3).top(), frames.at(2).bottom() + 5) << "nothing joins an over-wide chip";
    EXPECT_EQ(frames.at(5).top(), frames.at(3).bottom() + 5) << "a row is as high as its tallest chip";
    // The lowest chip ends at 95 + 20 = 115, and the measured height must be the same, with no gap
    // added after the last row.
    EXPECT_EQ(view.sizeThatFits(QSizeF(200, 0)).height(), bottom);
}

TEST_F(JurvanMaximumSpacingCollectionViewTest, EmptySectionInsetsAndTheScreenWidth)
{
    EXPECT_EQ(view.sizeThatFits(QSizeF(200, 0)), QSizeF(0, 0));
    // QMarginsF takes left, top, right, bottom, so this adds 4 above and 6 below. One chip then
    // measures 60 + 5 wide and 4 + 20 + 6 = 30 high.
    view.maximumSpacingLayout()->setSectionInset(QMarginsF(0, 4, 0, 6));
    items.sizes = {QSizeF(60, 20)};
    EXPECT_EQ(view.sizeThatFits(QSizeF(200, 0)), QSizeF(65, 30));
    items.sizes = QList<QSizeF>(20, QSizeF(60, 20));
    const qreal width = pf::Screen::main().applicationFrame().width();
    // A width of 0 makes the view measure against the screen. A row of n chips needs 65n - 5,
    // hence the + 5 before dividing. At a width of 320, five chips fit, and their 325 with the
    // trailing gap is capped at 320.
    EXPECT_EQ(view.sizeThatFits(QSizeF(0, 0)).width(), std::min(width, 65 * std::floor((width + 5) / 65)));
}

TEST(JurvanMaximumSpacingCollectionView, KeepsAChipLayoutAndReplacesAnyOther)
{
    auto chips = std::make_unique<JurvanMaximumSpacingCollectionViewLayout>();
    // Any value other than the default 5 will do: reading 9 back shows that the view kept the
    // layout it was given, settings included.
    chips->setMaximumInteritemSpacing(9);
    JurvanMaximumSpacingCollectionView configured(QRectF(), std::move(chips));
    EXPECT_EQ(configured.maximumSpacingLayout()->maximumInteritemSpacing(), 9);
    // A plain flow layout lacks the chip spacing, so the view puts a chip layout with its defaults
    // in its place.
    JurvanMaximumSpacingCollectionView plain(QRectF(), std::make_unique<pf::CollectionViewFlowLayout>());
    EXPECT_EQ(plain.maximumSpacingLayout()->maximumInteritemSpacing(), 5);
    EXPECT_EQ(plain.maximumSpacingLayout()->maximumLineSpacing(), 5);
    // Null is replaced too, so callers can use maximumSpacingLayout() without a null check, as the
    // fixture's constructor does.
    plain.setCollectionViewLayout(nullptr);
    EXPECT_NE(plain.maximumSpacingLayout(), nullptr);
}

TEST(ProductConfirmQuantityCollectionViewCell, ShowsItsTagAndFitsItsText)
{
    ProductConfirmQuantityCollectionViewCell cell;
    cell.setProductTag(ProductPromptTag::enabledToHomeTag());
    EXPECT_EQ(cell.textLabel()->text(), QStringLiteral("可配送"));
    EXPECT_TRUE(cell.isSelected());
    EXPECT_EQ(cell.backgroundColor(), ProductConfirmQuantityCollectionViewCell::availableColor());
    const QSizeF text = cell.textLabel()->sizeThatFits(QSizeF(0, 0));
    // Both sides of the text are rounded up to whole units, and only the width gets 6 more: text
    // of 35.2 by 14.1 gives 42 by 15.
    EXPECT_EQ(cell.sizeThatFits(QSizeF(0, 0)), QSizeF(std::ceil(text.width()) + 6, std::ceil(text.height())));
    // The same cell takes a second tag, so text, selection and colour must all be replaced, with
    // nothing left from the first. The 1999 cents appear as 19.99.
    cell.setProductTag(ProductPromptTag::toHomeWithRemaindTag(Money::fromCents(1999)));
    EXPECT_EQ(cell.textLabel()->text(), QStringLiteral("还差19.99元起送"));
    EXPECT_FALSE(cell.isSelected());
    EXPECT_NE(cell.backgroundColor(), ProductConfirmQuantityCollectionViewCell::availableColor());
}

} // namespace
