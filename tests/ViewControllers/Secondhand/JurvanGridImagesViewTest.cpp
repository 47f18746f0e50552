/*
 * Checks how the picture grid arranges up to nine squares, reuses its image views and reports
 * taps. The first two tests fill it with bitmaps drawn in memory; the last puts the grid on the
 * root view and gives it picture ids, so loading and tapping run through the window.
 */
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"

#include "SecondhandTestSupport.h"

#include "Platform/UI/Controls/ImageView.h"

namespace {

pf::Image picture(const QColor &color)
{
    QImage bitmap(20, 20, QImage::Format_ARGB32);
    bitmap.fill(color);
    return pf::Image(bitmap);
}

// Hues go up in steps of 30 and must stay below 360, so a count above 12 would leave the range of
// fromHsv.
QList<JurvanExtendableImagesView::Picture> pictures(int count)
{
    QList<JurvanExtendableImagesView::Picture> made;
    for (int i = 0; i < count; ++i)
        made.append(picture(QColor::fromHsv(i * 30, 200, 200)));
    return made;
}

class ImageTaps : public JurvanGridImagesViewDelegate
{
public:
    void gridImagesViewDidSelectImageAtIndex(JurvanGridImagesView *, quint64 index) override { indexes << index; }
    QList<quint64> indexes;
};

using JurvanGridImagesViewTest = secondhandtest::SecondhandCellsTest;

} // namespace

TEST_F(JurvanGridImagesViewTest, PicturesFillRowsOfOneToThree)
{
    // count, grid size, frame of the last picture shown
    struct Case { int count; QSizeF size; QRectF last; };
    // Squares are 90 with 5 between them, so they start at 0, 95 and 190. Four pictures make two
    // rows of two (95 + 90 = 185); five go three to a row, so the last, index 4, is in row 1,
    // column 1 at (95, 95). The tenth is not shown.
    const Case cases[] = {
        {0, {0, 0}, {}},
        {1, {90, 90}, {0, 0, 90, 90}},
        {2, {185, 90}, {95, 0, 90, 90}},
        {3, {280, 90}, {190, 0, 90, 90}},
        {4, {185, 185}, {95, 95, 90, 90}},
        {5, {280, 185}, {95, 95, 90, 90}},
        {6, {280, 185}, {190, 95, 90, 90}},
        {7, {280, 280}, {0, 190, 90, 90}},
        {8, {280, 280}, {95, 190, 90, 90}},
        {9, {280, 280}, {190, 190, 90, 90}},
        {10, {280, 280}, {190, 190, 90, 90}},
    };
    for (const Case &c : cases) {
        JurvanGridImagesView grid(QRectF(0, 0, 300, 300));
        grid.setImages(pictures(c.count));
        grid.layoutIfNeeded();
        EXPECT_EQ(grid.sizeThatFits(QSizeF(17, 3)), c.size) << c.count;
        const qsizetype shown = std::min(c.count, 9);
        ASSERT_EQ(grid.imageViews().size(), shown) << c.count;
        if (shown > 0)
            EXPECT_EQ(grid.imageViews().at(shown - 1)->frame(), c.last) << c.count;
    }
}

TEST_F(JurvanGridImagesViewTest, FewerPicturesHideTheSurplusViewsAndAnEqualListReloadsNothing)
{
    JurvanGridImagesView grid(QRectF(0, 0, 280, 280));
    grid.setImages(pictures(6));
    const QList<pf::ImageView *> made = grid.imageViews();
    const auto two = pictures(2);
    grid.setImages(two);
    EXPECT_EQ(grid.imageViews(), made) << "views are kept";
    for (int i = 0; i < made.size(); ++i)
        EXPECT_EQ(made.at(i)->isHidden(), i >= 2) << i;

    const pf::Image marker = picture(Qt::black);
    // The marker replaces a picture without the grid being told, so a reload would overwrite it;
    // copies of a bitmap share its cacheKey, which shows that it is still there.
    made.at(0)->setImage(marker);
    grid.setImages(QList<JurvanExtendableImagesView::Picture>(two));
    EXPECT_EQ(made.at(0)->image().bitmap().cacheKey(), marker.bitmap().cacheKey());
}

TEST_F(JurvanGridImagesViewTest, AnIdLoadsAtTheSquaresSizeAndATapReportsItsPosition)
{
    auto *grid = new JurvanGridImagesView(QRectF(10, 100, 280, 185), root);
    ImageTaps taps;
    grid->setDelegate(&taps);
    QList<JurvanExtendableImagesView::Picture> ids;
    for (int i = 0; i < 5; ++i)
        ids << QStringLiteral("goods.400.400.0.%1").arg(i);
    grid->setImages(ids);
    uitest::settle();
    // The address asks for 180, twice the 90-point side of a square.
    EXPECT_TRUE(grid->imageViews().at(0)->remoteImage().url().toString().endsWith(QStringLiteral("/w/180/h/180")));

    uitest::Finger finger(window());
    // Less the origin (10, 100) this is (140, 140), in row 1 and column 1: 1 * 3 + 1 = 4. The
    // second tap falls at x = 92, between 90 and 95; the third is where index 5 would be.
    finger.tap(QPointF(10 + 95 + 45, 100 + 95 + 45)); // second row, second column
    finger.tap(QPointF(10 + 92, 100 + 40));           // the gap
    finger.tap(QPointF(10 + 190 + 45, 100 + 95 + 45)); // no picture there
    EXPECT_EQ(taps.indexes, QList<quint64>{4});
}
