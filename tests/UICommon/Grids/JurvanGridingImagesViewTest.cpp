#include "Platform/UI/CollectionView.h"
#include "UICommon/Grids/JurvanGridingImagesView.h"

#include "UICommon/UICommonTestSupport.h"

namespace {

class GridRecorder : public JurvanGridingImagesViewDelegate
{
public:
    QStringList events;
    QList<QSizeF> sizes;

    void imagesViewDidSelectImage(JurvanGridingImagesView *, const JurvanImageSource &image, qint32 index) override
    {
        events << QStringLiteral("image %1 %2").arg(std::get<QString>(image)).arg(index);
    }
    void imagesViewDidClickAddButton(JurvanGridingImagesView *) override { events << "add"; }
    void imagesViewWillChangeToSize(JurvanGridingImagesView *, const QSizeF &size) override { sizes << size; }
};

QList<JurvanImageSource> ids(int count)
{
    QList<JurvanImageSource> list;
    for (int i = 0; i < count; ++i)
        list << JurvanImageSource(QStringLiteral("review.640.480.0.%1").arg(i));
    return list;
}

using GridingImagesViewTest = ShippedResourcesTest;

TEST_F(GridingImagesViewTest, SizesByCells)
{
    const struct {
        int cells;
        QSizeF size;
    } cases[] = {{0, {276, 0}}, {1, {276, 60}}, {4, {276, 60}}, {5, {276, 130}}, {8, {276, 130}}, {9, {276, 200}}, {12, {276, 200}}};
    for (const auto &c : cases)
        EXPECT_EQ(JurvanGridingImagesView::sizeForItemCount(c.cells), c.size) << c.cells;
}

TEST_F(GridingImagesViewTest, ShowsTheImagesAndTheAddCellWithinTheLimit)
{
    JurvanGridingImagesView grid(8);
    GridRecorder recorder;
    grid.setDelegate(&recorder);
    EXPECT_FALSE(grid.placeholderImage().isNull()) << "our add picture ships";
    EXPECT_EQ(grid.numberOfShownItems(), 1) << "a new grid shows the add cell alone";

    const struct {
        int given;
        int shown;
        bool addCell;
        qreal height;
    } cases[] = {{3, 3, true, 60}, {4, 4, true, 130}, {8, 8, false, 130}, {10, 8, false, 130}, {0, 0, true, 60}};
    for (const auto &c : cases) {
        grid.setImages(ids(c.given));
        EXPECT_EQ(grid.images().size(), c.shown) << c.given;
        EXPECT_EQ(grid.showsAddCell(), c.addCell) << c.given;
        EXPECT_EQ(grid.frame().size(), QSizeF(276, c.height)) << c.given;
        EXPECT_EQ(grid.collectionViewNumberOfItemsInSection(grid.collectionView(), 0), c.shown + (c.addCell ? 1 : 0));
    }

    recorder.sizes.clear();
    grid.setImages(ids(3));
    grid.setImages(ids(3));
    EXPECT_EQ(recorder.sizes.size(), 0) << "60 high already; the same images again change nothing";

    grid.collectionViewDidSelectItemAtIndexPath(grid.collectionView(), pf::IndexPath(0, 3));
    grid.collectionViewDidSelectItemAtIndexPath(grid.collectionView(), pf::IndexPath(0, 1));
    EXPECT_EQ(recorder.events, QStringList({"add", "image review.640.480.0.1 1"}));
}

TEST_F(GridingImagesViewTest, EditingOffKeepsTheImagesAndDropsTheAddCell)
{
    JurvanGridingImagesView grid(8);
    grid.setImages(ids(3));
    grid.setEditable(false);
    EXPECT_EQ(grid.images().size(), 3);
    EXPECT_FALSE(grid.showsAddCell());
    grid.setEditable(true);
    EXPECT_FALSE(grid.showsAddCell()) << "it comes back with the next list";
    grid.setImages(ids(3), true);
    EXPECT_TRUE(grid.showsAddCell());
}

} // namespace
