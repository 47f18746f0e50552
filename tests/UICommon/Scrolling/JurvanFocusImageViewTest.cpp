#include "UICommon/Scrolling/JurvanFocusImageView.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkStandIn.h"

#include "Platform/UI/UiTestSupport.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

#include <QImage>

namespace {

using HeadlineList = JurvanFocusImageView::HeadlineList;

HeadlineList headlines(int count, const QMap<int, QString> &ads = {})
{
    HeadlineList made;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<JurvanHeadline>();
        entry->itemId = QString::number(13001 + i);
        entry->title = QStringLiteral("头条第%1条").arg(i + 1);
        entry->imageId = QStringLiteral("portal.640.360.0.%1").arg(i + 1);
        entry->ad = ads.value(i);
        made.append(entry);
    }
    return made;
}

class RecordingCarouselDelegate : public JurvanFocusImageViewDelegate
{
public:
    QStringList events;
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *, const QString &itemId) override
    {
        events.append("tap " + itemId);
    }
    void focusImageViewWillReloadData(JurvanFocusImageView *) override { events.append("reload"); }
};

// A 180-point carousel at the top of a shown screen.
class FocusImageViewTest : public ShippedResourcesTest
{
protected:
    FocusImageViewTest()
    {
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        carousel = new JurvanFocusImageView(QRectF(0, 0, 320, 180), controller->view());
        carousel->setDelegate(&delegate);
        uitest::show(window);
    }
    ~FocusImageViewTest() override { pf::Clock::useSystemTime(); }

    qreal offset() const { return carousel->scrollView()->contentOffset().x(); }

    void drag()
    {
        uitest::Finger finger(window);
        finger.down(QPointF(200, 100));
        finger.dragBy(QPointF(-60, 0), 4);
        finger.up();
        uitest::settle();
    }

    pf::Window window;
    JurvanFocusImageView *carousel = nullptr;
    RecordingCarouselDelegate delegate;
};

} // namespace

TEST_F(FocusImageViewTest, AtMostFivePagesAdvanceInTurnAndWrap)
{
    carousel->setHeadlines(headlines(7));
    EXPECT_EQ(carousel->numberOfPages(), 5);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 5);
    EXPECT_EQ(carousel->textLabel()->text(), QStringLiteral("头条第1条"));
    QList<qreal> offsets;
    for (int tick = 0; tick < 6; ++tick) {
        carousel->animatingTimerFire();
        uitest::settle();
        offsets.append(offset());
    }
    EXPECT_EQ(offsets, (QList<qreal>{320, 640, 960, 1280, 0, 320}));
    EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
    EXPECT_EQ(carousel->textLabel()->text(), QStringLiteral("头条第2条"));
}

TEST_F(FocusImageViewTest, OneOrNoHeadlines)
{
    carousel->setHeadlines(headlines(1));
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 1);
    EXPECT_TRUE(carousel->pageControl()->hidesForSinglePage());
    carousel->animatingTimerFire();
    uitest::settle();
    EXPECT_EQ(offset(), 0);

    carousel->setHeadlines({});
    EXPECT_EQ(carousel->numberOfPages(), 0);
    EXPECT_EQ(carousel->textLabel()->text(), QString());
}

TEST_F(FocusImageViewTest, LayoutKeepsTitleAndDotsInTheirCorner)
{
    carousel->setHeadlines(headlines(3));
    carousel->layoutIfNeeded();
    const qreal dots = pf::PageControl::sizeForNumberOfPages(3).width();
    EXPECT_EQ(carousel->pageControl()->frame(), QRectF(305 - dots, 166.5, dots, 7));
    EXPECT_EQ(carousel->shadowViewBottom()->frame(), QRectF(0, 140, 320, 40));
    EXPECT_EQ(carousel->shadowViewTop()->frame(), QRectF(0, 0, 320, 40));
    const QRectF title = carousel->textLabel()->frame();
    EXPECT_EQ(title.left(), 14);
    EXPECT_EQ(title.bottom(), 176.5);
    EXPECT_EQ(title.right(), 305 - dots - 10);
}

TEST_F(FocusImageViewTest, ADragPausesTheAdvanceUntilASecondHasPassed)
{
    carousel->setHeadlines(headlines(4));
    drag();
    EXPECT_FALSE(carousel->isAdvanceTimerRunning()) << "never started";
    EXPECT_FALSE(carousel->isCheckTimerRunning());

    carousel->startAnimating();
    EXPECT_TRUE(carousel->isAdvanceTimerRunning());
    drag();
    EXPECT_FALSE(carousel->isAdvanceTimerRunning());
    EXPECT_TRUE(carousel->isCheckTimerRunning());
    ASSERT_TRUE(carousel->draggingDate().isValid());

    pf::Clock::setFixedTime(carousel->draggingDate().addMSecs(900));
    carousel->intervalCheckingTimerFire();
    EXPECT_TRUE(carousel->isCheckTimerRunning());
    // New headlines while waiting: the wait goes on.
    carousel->setHeadlines(headlines(5));
    EXPECT_TRUE(carousel->isCheckTimerRunning());
    EXPECT_FALSE(carousel->isAdvanceTimerRunning());

    pf::Clock::setFixedTime(carousel->draggingDate().addMSecs(1100));
    carousel->intervalCheckingTimerFire();
    EXPECT_FALSE(carousel->isCheckTimerRunning());
    EXPECT_TRUE(carousel->isAdvanceTimerRunning());
    EXPECT_TRUE(carousel->performedAnimating());
}

TEST_F(FocusImageViewTest, StoppingEndsAPendingResumeAndHidingPausesBothTimers)
{
    carousel->setHeadlines(headlines(4));
    carousel->startAnimating();
    drag();
    ASSERT_TRUE(carousel->isCheckTimerRunning());
    carousel->stopAnimating();
    EXPECT_FALSE(carousel->isCheckTimerRunning());
    EXPECT_FALSE(carousel->isAdvanceTimerRunning());

    carousel->startAnimating();
    carousel->setHidden(true);
    EXPECT_FALSE(carousel->isAdvanceTimerRunning());
    carousel->setHidden(false);
    EXPECT_TRUE(carousel->isAdvanceTimerRunning());
    carousel->setHidden(true);
    carousel->stopAnimating();
    carousel->setHidden(false);
    EXPECT_FALSE(carousel->isAdvanceTimerRunning());

    carousel->startAnimating();
    delete carousel; // its timers go with it
    carousel = nullptr;
    uitest::settle();
}

TEST_F(FocusImageViewTest, TapsReportTheItemIdAndReadyAdsJoinWithAWarning)
{
    const bool showAd = WelmAppInfoManager::defaultManager().showAd();
    WelmAppInfoManager::defaultManager().settings().showAd = true;
    auto network = std::make_shared<AdNetworkStandIn>();
    QImage picture(64, 36, QImage::Format_ARGB32);
    picture.fill(Qt::darkYellow);
    network->setCreative("key-2", {AdNetworkStandIn::Creative::Outcome::Presented, picture});
    AdNetwork::install(network);

    carousel->setHeadlines(headlines(3, {{1, "key-2"}}));
    EXPECT_EQ(carousel->numberOfPages(), 2);
    ASSERT_TRUE(waitUntil([&] { return carousel->numberOfPages() == 3; }));
    EXPECT_EQ(delegate.events, QStringList{"reload"});
    EXPECT_EQ(carousel->data().at(1)->itemId, "13002");

    uitest::Finger finger(window);
    finger.tap(QPointF(160, 90));
    carousel->scrollView()->setContentOffset(QPointF(320, 0));
    uitest::settle();
    finger.tap(QPointF(160, 90));
    EXPECT_EQ(delegate.events, (QStringList{"reload", "tap 13001", "tap 13002"}));

    AdNetwork::install(nullptr);
    WelmAppInfoManager::defaultManager().settings().showAd = showAd;
}
