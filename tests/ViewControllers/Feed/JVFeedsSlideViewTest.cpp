#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVFeedsSlideViewDataSource.h"
#include "ViewControllers/Feed/JVFeedsSlideViewDelegate.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <QSet>

namespace {

// Cards numbered by their index, the step between them one page.
class Cards : public JVFeedsSlideViewDataSource, public JVFeedsSlideViewDelegate
{
public:
    quint64 count = 5;
    quint64 visible = 3;
    double width = FeedScreenMetrics::pageHeight();
    int loadMoreRequests = 0;

    quint64 numberOfItemsInSlideView(JVFeedsSlideView *) override { return count; }
    pf::View *slideViewViewForItemAtIndex(JVFeedsSlideView *, quint64 index, pf::View *reusing) override
    {
        pf::View *view = reusing ? reusing : new pf::View;
        view->setTag(int(index) + 100);
        return view;
    }
    std::optional<quint64> numberOfVisibleItemsInSlideView(JVFeedsSlideView *) override { return visible; }
    std::optional<double> slideViewItemWidth(JVFeedsSlideView *) override { return width; }
    void willLoadMoreItemsInSlideView(JVFeedsSlideView *view) override
    {
        ++loadMoreRequests;
        view->setCanLoadMore(false);
    }
};

// Every animation of the UI layer moves only when the test steps the clock.
class SteppedClock
{
public:
    SteppedClock() { pf::AnimationDriver::setManualClock(true); }
    ~SteppedClock() { pf::AnimationDriver::setManualClock(false); }
    // Advances in frames of 16 ms, running the completions that follow.
    void run(int milliseconds)
    {
        for (int t = 0; t < milliseconds; t += 16) {
            pf::AnimationDriver::advanceBy(16);
            uitest::settle();
        }
    }
};

class JVFeedsSlideViewTest : public ::testing::Test
{
protected:
    JVFeedsSlideView &show(quint64 count, quint64 visible = 3)
    {
        cards.count = count;
        cards.visible = visible;
        slide = std::make_unique<JVFeedsSlideView>(QRectF(0, 0, 320, 504));
        slide->setDataSource(&cards);
        slide->setDelegate(&cards);
        slide->reloadData();
        return *slide;
    }
    static QList<qint64> loaded(const JVFeedsSlideView &view) { return view.loadedIndexes(); }
    void goTo(qint64 index)
    {
        slide->scrollToItemAtIndex(index, false);
    }
    // A slow drag by a share of a card, up (negative) or down, released without speed.
    void drag(double share)
    {
        const double distance = share * slide->itemWidth();
        slide->panBegan(distance < 0 ? -1 : 1);
        const int steps = 20;
        for (int i = 1; i <= steps; ++i)
            slide->panMoved((distance < 0 ? -1 : 1) + distance * i / steps);
        slide->panEnded(0);
    }

    Cards cards;
    std::unique_ptr<JVFeedsSlideView> slide;
};

TEST_F(JVFeedsSlideViewTest, KeepsAWindowOfCardsAroundTheCurrentOne)
{
    struct Case {
        quint64 count;
        qint64 current;
        QList<qint64> loaded;
    };
    const Case cases[] = {{5, 0, {0, 1, 2}}, {5, 2, {1, 2, 3, 4}}, {5, 4, {1, 2, 3, 4}}, {2, 0, {0, 1}}, {2, 1, {0, 1}}};
    for (const Case &c : cases) {
        JVFeedsSlideView &view = show(c.count);
        goTo(c.current);
        EXPECT_EQ(view.currentItemIndex(), c.current);
        EXPECT_EQ(loaded(view), c.loaded) << c.count << " cards at " << c.current;
    }
    JVFeedsSlideView &empty = show(0);
    EXPECT_EQ(empty.currentItemIndex(), -1);
    EXPECT_EQ(empty.clampedOffset(100), -empty.itemWidth());
    EXPECT_TRUE(loaded(empty).isEmpty());
}

TEST_F(JVFeedsSlideViewTest, StacksTheCardsBehindTheCurrentOneUnderGreyMasks)
{
    JVFeedsSlideView &view = show(5);
    goTo(1);
    const double h = FeedScreenMetrics::pageHeight();
    EXPECT_EQ(view.offsetForItemAtIndex(0), (h - 2 * h) / 2) << "passed cards wait above the top edge";
    EXPECT_EQ(view.offsetForItemAtIndex(1), h / 2 + 3);
    EXPECT_EQ(view.offsetForItemAtIndex(3), h / 2 + 3 + 16);
    EXPECT_EQ(view.maskViewAtIndex(0)->backgroundColor().alpha(), 0);
    EXPECT_EQ(view.maskViewAtIndex(1)->backgroundColor().alpha(), 0);
    EXPECT_EQ(view.maskViewAtIndex(2)->backgroundColor(), QColor(196, 196, 196));
    EXPECT_EQ(view.maskViewAtIndex(3)->backgroundColor(), QColor(179, 179, 179));
    for (qint64 index : view.loadedIndexes())
        EXPECT_EQ(view.itemViewAtIndex(index)->isUserInteractionEnabled(), index == 1) << index;
    // Lower indexes lie in front.
    const QList<pf::View *> stacked = view.contentView()->subviews();
    EXPECT_EQ(stacked.last()->subviews().first()->tag(), 100);
}

// The card and shadow sizes of the 640 x 1136-pixel screen and of a taller one.
TEST_F(JVFeedsSlideViewTest, CardsFitTheScreenClass)
{
    struct Case {
        pf::Screen::Model model;
        qreal card;
        qreal container;
    };
    for (const Case &c : {Case{pf::Screen::Model::FourInch, 488, 496}, Case{pf::Screen::Model::FourPointSevenInch, 400, 408}}) {
        pf::Screen::main().setModel(c.model);
        cards.width = FeedScreenMetrics::pageHeight();
        JVFeedsSlideView &view = show(3);
        pf::View *card = view.itemViewAtIndex(0);
        EXPECT_EQ(card->frame().height(), c.card);
        EXPECT_EQ(card->superview()->frame().height(), c.container);
        EXPECT_EQ(view.itemWidth(), c.card);
    }
    pf::Screen::main().setModel(pf::Screen::Model::FourInch);
}

TEST_F(JVFeedsSlideViewTest, AReloadKeepsThePositionWithinTheNewCount)
{
    JVFeedsSlideView &view = show(5);
    goTo(3);
    cards.width = 400;
    view.layOutItemViews();
    EXPECT_EQ(view.currentItemIndex(), 3) << "a new step keeps the card";
    EXPECT_EQ(view.scrollOffset(), 1200);
    cards.count = 2;
    view.reloadData();
    EXPECT_EQ(view.currentItemIndex(), 1);
}

// Slow drags flip past a third of a card; a flick flips at once; the first card only gives way.
TEST_F(JVFeedsSlideViewTest, DragRulesOfTheStack)
{
    SteppedClock clock;
    struct Case {
        const char *name;
        qint64 from;
        double share;
        qint64 to;
    };
    const Case cases[] = {{"35 % up flips", 1, -0.35, 2}, {"30 % up springs back", 1, -0.30, 1},
                          {"35 % down goes back", 2, 0.35, 1}, {"30 % down stays", 2, 0.30, 2}};
    for (const Case &c : cases) {
        JVFeedsSlideView &view = show(5);
        goTo(c.from);
        drag(c.share);
        clock.run(600);
        EXPECT_EQ(view.currentItemIndex(), c.to) << c.name;
        EXPECT_EQ(view.scrollOffset(), view.itemWidth() * double(c.to)) << c.name;
    }

    JVFeedsSlideView &flicked = show(5);
    goTo(1);
    flicked.panBegan(-1);
    flicked.panMoved(-11);
    flicked.panEnded(-900);
    clock.run(600);
    EXPECT_EQ(flicked.currentItemIndex(), 2) << "a flick up faster than 800 points a second";

    JVFeedsSlideView &first = show(5);
    first.panBegan(1);
    for (int y = 5; y <= 150; y += 5)
        first.panMoved(y);
    EXPECT_TRUE(first.shouldBounce());
    EXPECT_LE(first.totalTranslation(), 8) << "the first card gives way 8 points at most";
    EXPECT_GT(first.totalTranslation(), 0);
    first.panEnded(0);
    clock.run(600);
    EXPECT_EQ(first.currentItemIndex(), 0);
}

TEST_F(JVFeedsSlideViewTest, ADragNeverCarriesACardHalfACard)
{
    JVFeedsSlideView &view = show(5);
    goTo(2);
    view.panBegan(-1);
    view.panMoved(-0.4 * view.itemWidth());
    const double carried = view.totalTranslation();
    EXPECT_NEAR(carried, -0.4 * view.itemWidth() + 1, 1e-6);
    view.panMoved(-0.95 * view.itemWidth());
    EXPECT_EQ(view.totalTranslation(), carried) << "a move to half a card or more is ignored";
}

TEST_F(JVFeedsSlideViewTest, NearingTheEndAsksForMoreOnceWhileAllowed)
{
    SteppedClock clock;
    struct Case {
        qint64 from;
        bool allowed;
        int requests;
    };
    for (const Case &c : {Case{6, true, 1}, Case{5, true, 0}, Case{6, false, 0}}) {
        cards.loadMoreRequests = 0;
        JVFeedsSlideView &view = show(10);
        goTo(c.from);
        view.setCanLoadMore(c.allowed);
        drag(-0.4);
        clock.run(600);
        EXPECT_EQ(view.currentItemIndex(), c.from + 1);
        EXPECT_EQ(cards.loadMoreRequests, c.requests) << "from card " << c.from;
    }
}

// The scroll animation decelerates uniformly and stops exactly on the card.
TEST_F(JVFeedsSlideViewTest, ScrollingAnimatesOnTheAnimationClock)
{
    SteppedClock clock;
    JVFeedsSlideView &view = show(5);
    const double w = view.itemWidth();
    view.scrollToItemAtIndex(2, true);
    EXPECT_TRUE(view.isScrolling());
    EXPECT_TRUE(view.hasFrameDriver());
    pf::AnimationDriver::advanceBy(75);
    // Half the time covers three quarters of the way.
    EXPECT_NEAR(view.scrollOffset(), 2 * w * 0.75, 1.0);
    pf::AnimationDriver::advanceBy(80);
    EXPECT_FALSE(view.isScrolling());
    EXPECT_EQ(view.scrollOffset(), 2 * w);
    pf::AnimationDriver::advanceBy(16);
    EXPECT_FALSE(view.hasFrameDriver()) << "the driver goes at the next frame";

    view.scrollToItemAtIndex(9, false);
    EXPECT_EQ(view.currentItemIndex(), 4) << "beyond the last card stops at the last";
}

} // namespace
