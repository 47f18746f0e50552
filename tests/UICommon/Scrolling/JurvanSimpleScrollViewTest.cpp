#include "Platform/UI/Window.h"
#include "UICommon/Scrolling/JurvanImageScrollView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"

#include "UICommon/UICommonTestSupport.h"


using pf::IndexPath;
using pf::View;

namespace {

// Items of the given widths (or the default width where none is given), counted as they are made.
class Strip : public JurvanSimpleScrollViewDataSource, public JurvanSimpleScrollViewDelegate
{
public:
    QList<std::optional<qreal>> widths;
    int made = 0;
    QList<IndexPath> selected;

    int numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *) override { return int(widths.size()); }
    View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *strip, const IndexPath &) override
    {
        View *item = strip->dequeueReusableItem();
        if (!item) {
            item = new View;
            ++made;
        }
        return item;
    }
    std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *,
                                                                       const IndexPath &path) override
    {
        return widths.at(path.row());
    }
    void jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *, const IndexPath &path) override
    {
        selected << path;
    }
};

QList<int> visibleRows(JurvanSimpleScrollView &strip)
{
    QList<int> rows;
    for (View *item : strip.visibleItems())
        rows << strip.indexPathForItem(item).row();
    return rows;
}

} // namespace

TEST(JurvanSimpleScrollView, MakesOnlyItemsInSightAndReusesThoseThatLeave)
{
    Strip model;
    model.widths = QList<std::optional<qreal>>(20, 30.0);
    JurvanSimpleScrollView strip(QRectF(0, 0, 100, 40));
    strip.setDataSource(&model);
    strip.setDelegate(&model);
    strip.layoutIfNeeded(); // the first layout with a height loads the strip

    EXPECT_EQ(strip.contentSize(), QSizeF(600, 40));
    EXPECT_EQ(visibleRows(strip), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(strip.rectForItemAtIndexPath(IndexPath(0, 2)), QRectF(60, 0, 30, 40));
    EXPECT_EQ(strip.currentIndex(), 0);

    for (qreal x = 10; x <= 300; x += 10) {
        strip.setContentOffset(QPointF(x, 0));
        strip.layoutIfNeeded();
    }
    EXPECT_EQ(visibleRows(strip), QList<int>({10, 11, 12, 13}));
    EXPECT_EQ(strip.currentIndex(), 3);
    for (View *item : strip.visibleItems())
        EXPECT_EQ(item->frame(), strip.rectForItemAtIndexPath(strip.indexPathForItem(item)));
    EXPECT_LE(model.made, 6) << "items that left were reused";
    EXPECT_EQ(strip.itemForIndexPath(IndexPath(0, 0)), nullptr);
}

TEST(JurvanSimpleScrollView, CountsAndTheCurrentIndex)
{
    JurvanSimpleScrollView bare(QRectF(0, 0, 100, 40));
    bare.layoutIfNeeded();
    ASSERT_EQ(bare.visibleItems().size(), 3) << "without a data source: ten plain 44-point items";
    EXPECT_EQ(bare.contentSize().width(), 440);
    EXPECT_EQ(bare.visibleItems().first()->backgroundColor(), QColor(Qt::green));

    Strip model;
    JurvanSimpleScrollView strip(QRectF(0, 0, 100, 40));
    strip.setDataSource(&model);
    strip.setDelegate(&model);
    strip.reloadData();
    EXPECT_EQ(strip.currentIndex(), JurvanSimpleScrollView::NotFound);
    EXPECT_EQ(strip.contentSize().width(), 0);

    model.widths = {std::nullopt, 100.0, 100.0, 100.0};
    strip.reloadData();
    EXPECT_EQ(strip.currentIndex(), 0);
    EXPECT_EQ(strip.rectForItemAtIndexPath(IndexPath(0, 1)), QRectF(44, 0, 100, 40)) << "no answer: 44 points";
    strip.setCurrentIndex(3);
    model.widths = {50.0, 50.0};
    strip.reloadData();
    EXPECT_EQ(strip.currentIndex(), 1) << "kept within the fewer items";
}

TEST(JurvanSimpleScrollView, ScrollingToAnItemStaysWithinTheContent)
{
    Strip model;
    model.widths = QList<std::optional<qreal>>(10, 60.0);
    JurvanSimpleScrollView strip(QRectF(0, 0, 200, 40));
    strip.setDataSource(&model);
    strip.setDelegate(&model);
    strip.reloadData();
    using Position = pf::TableView::ScrollPosition;
    const struct {
        int row;
        Position position;
        qreal x;
    } cases[] = {
        {3, Position::Top, 180}, {3, Position::Middle, 180 - 70}, {3, Position::Bottom, 180 - 140},
        {9, Position::Top, 400}, {0, Position::Bottom, 0},
    };
    for (const auto &c : cases) {
        strip.scrollToItemAtIndexPath(IndexPath(0, c.row), c.position, false);
        EXPECT_EQ(strip.contentOffset().x(), c.x) << c.row << " " << int(c.position);
    }
    model.widths = {60.0};
    strip.reloadData();
    strip.scrollToItemAtIndexPath(IndexPath(0, 0), Position::Middle, false);
    EXPECT_EQ(strip.contentOffset().x(), 0) << "a strip narrower than the view";
}

TEST(JurvanSimpleScrollView, ATapReportsTheItemUnderIt)
{
    Strip model;
    model.widths = QList<std::optional<qreal>>(5, 60.0);
    pf::Window window;
    auto *strip = new JurvanSimpleScrollView(QRectF(0, 100, 320, 50), &window);
    strip->setDataSource(&model);
    strip->setDelegate(&model);
    uitest::show(window);
    uitest::Finger finger(window);
    finger.tap(QPointF(130, 125));
    EXPECT_EQ(model.selected, QList<IndexPath>{IndexPath(0, 2)});
    finger.tap(QPointF(310, 125));
    EXPECT_EQ(model.selected.size(), 1) << "no item there";
}

namespace {

class CountingPager : public JurvanImageScrollView
{
public:
    using JurvanImageScrollView::JurvanImageScrollView;
    int asked = 0;

    View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *strip, const IndexPath &path) override
    {
        ++asked;
        return JurvanImageScrollView::jurvanSimpleScrollViewItemForPositionAtIndexPath(strip, path);
    }
};

} // namespace

TEST(JurvanImageScrollView, PagesAreAsWideAsThePagerAndOnlyANewListReloads)
{
    CountingPager pager(QRectF(0, 0, 320, 160));
    pager.scrollView()->layoutIfNeeded();
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QList<JurvanImageScrollView::PagerImage> images{pf::Image(red), pf::Image(red)};
    pager.setImages(images);
    EXPECT_EQ(pager.scrollView()->contentSize(), QSizeF(640, 160));
    EXPECT_TRUE(pager.scrollView()->isPagingEnabled());
    ASSERT_EQ(pager.asked, 1);

    pager.setImages(pager.images());
    EXPECT_EQ(pager.asked, 1) << "the same list: no reload";
    const QList<JurvanImageScrollView::PagerImage> equal{pf::Image(red), pf::Image(red)};
    pager.setImages(equal);
    EXPECT_EQ(pager.asked, 2) << "an equal but new list reloads";
}
