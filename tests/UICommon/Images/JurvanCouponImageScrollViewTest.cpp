#include "UICommon/Images/JurvanCouponImageScrollView.h"

#include "Platform/UI/Controls/PageControl.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

namespace {

QList<JurvanImageScrollView::PagerImage> pagerImages(int count)
{
    QList<JurvanImageScrollView::PagerImage> made;
    for (int i = 0; i < count; ++i) {
        QImage bitmap(32, 28, QImage::Format_RGB32);
        bitmap.fill(QColor::fromHsv(i * 60, 180, 220));
        made.append(pf::Image(bitmap));
    }
    return made;
}

using JurvanCouponImageScrollViewTest = ShippedResourcesTest;

} // namespace

TEST_F(JurvanCouponImageScrollViewTest, AnyFrameGivesTheScreenWideFixedPager)
{
    JurvanCouponImageScrollView pager(QRectF(7, 30, 100, 50));
    EXPECT_EQ(pager.frame(), QRectF(7, 30, 320, 280));
    EXPECT_EQ(pager.sizeThatFits(QSizeF(10, 10)), QSizeF(320, 280));
    EXPECT_FALSE(pager.bounces());
    pager.layoutIfNeeded();
    EXPECT_EQ(pager.pageControl()->frame(), QRectF(0, 265, 320, 15));
    EXPECT_EQ(pager.pageControl()->backgroundColor(), QColor::fromRgbF(0, 0, 0, 0.45));
}

TEST_F(JurvanCouponImageScrollViewTest, NewPicturesStartAtTheFirstPageAndOneHidesTheDots)
{
    JurvanCouponImageScrollView pager;
    pager.layoutIfNeeded();
    pager.setImages(pagerImages(3));
    EXPECT_EQ(pager.pageControl()->numberOfPages(), 3);
    pager.pageControl()->setCurrentPage(2);
    pager.pageControlChangedValue(pager.pageControl());
    EXPECT_TRUE(waitUntil([&] { return pager.scrollView()->contentOffset().x() == 640; }, 2000));

    pager.setImages(pagerImages(3));
    EXPECT_EQ(pager.pageControl()->currentPage(), 0);
    EXPECT_EQ(pager.scrollView()->contentOffset(), QPointF(0, 0));

    pager.setImages(pagerImages(1));
    EXPECT_TRUE(pager.pageControl()->hidesForSinglePage());
    EXPECT_EQ(pager.pageControl()->numberOfPages(), 1);
}

TEST_F(JurvanCouponImageScrollViewTest, OnlyAScrollTheFingerDrivesMovesTheDots)
{
    pf::Window window;
    auto *pager = new JurvanCouponImageScrollView(QRectF(0, 100, 0, 0), &window);
    pager->setImages(pagerImages(3));
    uitest::show(window);
    pager->scrollView()->setContentOffset(QPointF(320, 0));
    EXPECT_EQ(pager->pageControl()->currentPage(), 0) << "moved by the program";

    uitest::Finger finger(window);
    finger.down(QPointF(300, 200));
    finger.dragBy(QPointF(-200, 0), 8);
    finger.up();
    EXPECT_EQ(pager->pageControl()->currentPage(), 2);
}
