#include "Platform/Foundation/Timer.h"
#include "Platform/UI/ScrollIndicators.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"
#include "support/AudioSamples.h"

#include <QStringList>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pf;

namespace {

class RecordingScrollDelegate : public ScrollViewDelegate
{
public:
    QStringList calls;
    QList<QPointF> offsets;
    qreal lowestOffset = 0;
    bool decelerateReported = false;
    bool allowScrollToTop = true;

    void scrollViewDidScroll(ScrollView *scrollView) override
    {
        if (calls.isEmpty() || calls.last() != "didScroll")
            calls << "didScroll";
        offsets << scrollView->contentOffset();
        lowestOffset = qMin(lowestOffset, scrollView->contentOffset().y());
    }
    void scrollViewWillBeginDragging(ScrollView *) override { calls << "willBeginDragging"; }
    void scrollViewDidEndDragging(ScrollView *, bool willDecelerate) override
    {
        calls << "didEndDragging";
        decelerateReported = willDecelerate;
    }
    void scrollViewWillBeginDecelerating(ScrollView *) override { calls << "willBeginDecelerating"; }
    void scrollViewDidEndDecelerating(ScrollView *) override { calls << "didEndDecelerating"; }
    void scrollViewDidEndScrollingAnimation(ScrollView *) override { calls << "didEndScrollingAnimation"; }
    bool scrollViewShouldScrollToTop(ScrollView *) override { return allowScrollToTop; }
    void scrollViewDidScrollToTop(ScrollView *) override { calls << "didScrollToTop"; }
};

class ScrollViewTest : public ::testing::Test
{
protected:
    ScrollViewTest()
    {
        controller = new ViewController;
        window.setRootViewController(controller);
        scrollView = new ScrollView(QRectF(0, 20, 320, 548), controller->view());
        scrollView->setContentSize(QSizeF(320, 2000));
        scrollView->setDelegate(&delegate);
        // A child covering the content, as cells do: drags that start on it still scroll.
        new View(QRectF(0, 0, 320, 2000), scrollView);
        uitest::show(window);
    }

    Window window;
    ViewController *controller;
    ScrollView *scrollView;
    RecordingScrollDelegate delegate;
};

} // namespace

TEST_F(ScrollViewTest, DragPastTheTopGoesNegativeWithResistanceAndBouncesBack)
{
    uitest::Finger finger(window);
    finger.down(QPointF(160, 100));
    finger.dragBy(QPointF(0, 150), 10);
    const qreal pulled = scrollView->contentOffset().y();
    EXPECT_LT(pulled, -30);
    // The first 10 points only start the pan; past the top the content lags behind the finger.
    EXPECT_GT(pulled, -140);
    EXPECT_TRUE(scrollView->isDragging());
    finger.moveTo(QPointF(160, 250), 200); // rest before lifting: no fling
    {
        uitest::ImmediateAnimations immediate;
        finger.up();
    }
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 0));
    EXPECT_TRUE(delegate.decelerateReported);
    EXPECT_EQ(delegate.calls, (QStringList{"willBeginDragging", "didScroll", "didEndDragging",
                                           "willBeginDecelerating", "didScroll", "didEndDecelerating"}));
    EXPECT_DOUBLE_EQ(delegate.lowestOffset, pulled);
}

TEST_F(ScrollViewTest, SlowReleaseInsideStopsWithoutDeceleration)
{
    uitest::Finger finger(window);
    finger.down(QPointF(160, 400));
    finger.dragBy(QPointF(0, -200), 10);
    finger.moveTo(QPointF(160, 200), 300);
    finger.up();
    EXPECT_FALSE(delegate.decelerateReported);
    EXPECT_FALSE(scrollView->isDecelerating());
    // The content follows the finger from where the pan began (after the first 20-point step).
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y(), 180);
    EXPECT_EQ(delegate.calls.last(), "didEndDragging");
}

TEST_F(ScrollViewTest, AnOffsetSetWhileDraggingMovesTheContentUnderTheFinger)
{
    uitest::Finger finger(window);
    finger.down(QPointF(160, 400));
    finger.dragBy(QPointF(0, -200), 10);
    ASSERT_DOUBLE_EQ(scrollView->contentOffset().y(), 180);
    scrollView->setContentOffset(QPointF(0, 1000));
    EXPECT_TRUE(scrollView->isDragging());
    // 50 points further: from the offset set, not back towards where the drag began.
    finger.moveTo(QPointF(160, 150));
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y(), 1050);
    finger.moveTo(QPointF(160, 150), 300);
    finger.up();
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y(), 1050);
}

TEST_F(ScrollViewTest, FlingDeceleratesFurtherInTheSameDirection)
{
    const uitest::ManualAnimationClock clock;
    uitest::Finger finger(window);
    finger.down(QPointF(160, 400));
    finger.dragBy(QPointF(0, -200), 5, 10);
    const qreal atRelease = scrollView->contentOffset().y();
    finger.up(10);
    EXPECT_TRUE(scrollView->isDecelerating());
    AnimationDriver::advanceBy(100);
    EXPECT_GT(scrollView->contentOffset().y(), atRelease);
    uitest::ImmediateAnimations immediate;
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_LE(scrollView->contentOffset().y(), scrollView->maximumContentOffset().y());
    EXPECT_EQ(delegate.calls.last(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, TouchingDecelerationStopsIt)
{
    const uitest::ManualAnimationClock clock;
    uitest::Finger finger(window);
    finger.down(QPointF(160, 400));
    finger.dragBy(QPointF(0, -200), 5, 10);
    finger.up(10);
    ASSERT_TRUE(scrollView->isDecelerating());
    finger.down(QPointF(160, 300));
    EXPECT_FALSE(scrollView->isDecelerating());
    const QPointF caught = scrollView->contentOffset();
    AnimationDriver::advanceBy(50);
    EXPECT_EQ(scrollView->contentOffset(), caught);
    finger.up();
}

TEST_F(ScrollViewTest, HorizontalDragOnAVerticalScrollViewIsLeftAlone)
{
    uitest::Finger finger(window);
    finger.down(QPointF(50, 300));
    finger.dragBy(QPointF(150, 5), 10);
    finger.up();
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 0));
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(ScrollViewTest, PagingSettlesOnAPage)
{
    uitest::ImmediateAnimations immediate;
    scrollView->setContentSize(QSizeF(320 * 4, 548));
    scrollView->setPagingEnabled(true);
    struct Case {
        qreal dragX;
        int stepMs;
        qreal expectedX;
    };
    const Case cases[] = {
        {-100, 30, 0},   // less than half, slow: back to the same page
        {-200, 30, 320}, // more than half: the next page
        {-60, 5, 640},   // short but fast: the next page
        {120, 5, 320},   // fast backwards: the previous page
    };
    uitest::Finger finger(window);
    for (const Case &c : cases) {
        finger.down(QPointF(c.dragX < 0 ? 300 : 20, 300));
        finger.dragBy(QPointF(c.dragX, 0), 10, c.stepMs);
        finger.up(c.stepMs);
        EXPECT_EQ(scrollView->contentOffset(), QPointF(c.expectedX, 0)) << c.dragX;
    }
}

TEST_F(ScrollViewTest, WheelScrollsWithinTheEdges)
{
    auto wheel = [this](int angle) {
        const QPointF at(160, 200);
        QWheelEvent event(at, scrollView->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scrollView, &event);
    };
    wheel(-120);
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 40));
    wheel(600);
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 0));
    EXPECT_FALSE(delegate.calls.contains("willBeginDragging"));
}

TEST_F(ScrollViewTest, InsetsMoveTheRestingRange)
{
    scrollView->setContentOffset(QPointF(0, -39));
    scrollView->setContentInset(QMarginsF(0, 34, 0, 0));
    EXPECT_EQ(scrollView->minimumContentOffset(), QPointF(0, -34));
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, -34));
    scrollView->setContentInset(QMarginsF());
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 0));
    scrollView->setContentOffset(QPointF(0, 1800));
    scrollView->setContentSize(QSizeF(320, 1000));
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 1000 - 548));
}

TEST_F(ScrollViewTest, StatusBarTapScrollsToTopUnlessTheDelegateRefuses)
{
    uitest::ImmediateAnimations immediate;
    uitest::Finger finger(window);
    scrollView->setContentOffset(QPointF(0, 500));
    delegate.allowScrollToTop = false;
    finger.tap(QPointF(160, 10));
    uitest::settle();
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 500));
    delegate.allowScrollToTop = true;
    finger.tap(QPointF(160, 10));
    uitest::settle();
    EXPECT_EQ(scrollView->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(delegate.calls.last(), "didScrollToTop");
}

TEST_F(ScrollViewTest, IndicatorShowsWhileDraggingWhereTheViewIs)
{
    auto shownBars = [this] {
        QList<View *> bars;
        for (View *subview : scrollView->subviews()) {
            if (!subview->isHidden() && subview->frame().width() == ScrollIndicators::kThickness)
                bars << subview;
        }
        return bars;
    };
    const ManualTime manualTime;
    scrollView->setContentOffset(QPointF(0, 700));
    EXPECT_TRUE(shownBars().isEmpty()); // a jump by code shows nothing
    uitest::Finger finger(window);
    finger.down(QPointF(160, 400));
    finger.dragBy(QPointF(0, -100), 5);
    const QList<View *> bars = shownBars();
    ASSERT_EQ(bars.size(), 1);
    const qreal track = 548 - 2 * ScrollIndicators::kMargin;
    EXPECT_NEAR(bars.first()->frame().height(), track * 548 / 2000, 0.01);
    EXPECT_NEAR(bars.first()->frame().top() - scrollView->contentOffset().y() - ScrollIndicators::kMargin,
                (track - track * 548 / 2000) * scrollView->contentOffset().y() / (2000 - 548), 0.01);
    finger.moveTo(QPointF(160, 300), 300);
    {
        uitest::ImmediateAnimations immediate;
        finger.up();
        Timer::advance(std::chrono::milliseconds(ScrollIndicators::kLingerMs));
        uitest::settle();
    }
    EXPECT_TRUE(shownBars().isEmpty());

    scrollView->setShowsVerticalScrollIndicator(false);
    finger.down(QPointF(160, 400));
    finger.dragBy(QPointF(0, -100), 5);
    EXPECT_TRUE(shownBars().isEmpty());
    finger.up();
}
