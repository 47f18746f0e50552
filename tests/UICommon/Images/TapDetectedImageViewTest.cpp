#include "UICommon/Images/TapDetectedImageView.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UICommon/Images/TapDetectedImageViewDataSource.h"
#include "UICommon/Images/TapDetectedImageViewDelegate.h"

#include "Platform/UI/UiTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

#include <QImage>
#include <QPointingDevice>

namespace {

class RecordingTaps : public TapDetectedImageViewDelegate, public TapDetectedImageViewDataSource
{
public:
    QStringList events;
    bool takesDoubleTaps = false;
    int layouts = 0;

    bool tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *, const QPointF &p) override
    {
        events.append(QStringLiteral("single %1,%2").arg(p.x()).arg(p.y()));
        return true;
    }
    bool tapDetectedImageViewGotDoubleTapAtPoint(TapDetectedImageView *, const QPointF &p) override
    {
        events.append(QStringLiteral("double %1,%2").arg(p.x()).arg(p.y()));
        return takesDoubleTaps;
    }
    bool tapDetectedImageViewGotTwoFingerTapAtPoint(TapDetectedImageView *, const QPointF &p) override
    {
        events.append(QStringLiteral("two %1,%2").arg(p.x()).arg(p.y()));
        return true;
    }
    QRectF tapDetectedImageViewCenterFrame(TapDetectedImageView *, const QRectF &frame, const QSizeF &bounds) override
    {
        ++layouts;
        return TapDetectedImageView::centeredFrame(frame, bounds);
    }
};

// A 320 × 480 zoomable picture at the top of a shown screen, on manual time.
class TapDetectedImageViewTest : public ShippedResourcesTest
{
protected:
    TapDetectedImageViewTest()
    {
        pf::Timer::setManualTime(true);
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        view = new TapDetectedImageView(QRectF(0, 0, 320, 480), &recorder, controller->view());
        view->setTapDelegate(&recorder);
        QImage image(160, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        view->setPicture(pf::Image(image));
        uitest::show(window);
        device = QTest::createTouchDevice();
    }
    ~TapDetectedImageViewTest() override { pf::Timer::setManualTime(false); }

    // A one-finger tap by touch (the mouse's test clock leaves a double-click interval after
    // every release, so mouse taps never make a double tap).
    void tap(QPoint at)
    {
        QTest::touchEvent(window.windowHandle(), device).press(0, at);
        QTest::touchEvent(window.windowHandle(), device).release(0, at);
    }

    void wait(int ms)
    {
        pf::Timer::advance(std::chrono::milliseconds(ms));
        uitest::settle();
    }

    pf::Window window;
    TapDetectedImageView *view = nullptr;
    RecordingTaps recorder;
    QPointingDevice *device = nullptr;
};

} // namespace

TEST_F(TapDetectedImageViewTest, ASingleTapIsToldOnlyOnceTheDoubleTapWindowHasPassed)
{
    uitest::Finger finger(window);
    finger.tap(QPointF(100, 200)); // the mouse is a finger too
    wait(340);
    EXPECT_TRUE(recorder.events.isEmpty());
    wait(20);
    EXPECT_EQ(recorder.events, QStringList{"single 100,200"});
}

TEST_F(TapDetectedImageViewTest, ADoubleTapZoomsInAboutTheFingerAndBackOutWithoutASingleTap)
{
    recorder.layouts = 0;
    tap(QPoint(100, 200));
    tap(QPoint(100, 200));
    tap(QPoint(100, 200)); // a third tap does nothing
    wait(1000);
    EXPECT_EQ(recorder.events, QStringList{"double 100,200"});
    EXPECT_DOUBLE_EQ(view->zoomScale(), 1.5);
    EXPECT_EQ(view->contentSize(), QSizeF(480, 720));
    // The point under the finger is the centre of what shows, as far as the edges allow.
    EXPECT_EQ(view->contentOffset(), QPointF(0, 60));
    EXPECT_GT(recorder.layouts, 0) << "the data source places the picture at each zoom step";

    recorder.events.clear();
    tap(QPoint(200, 300));
    wait(200);
    tap(QPoint(200, 300));
    tap(QPoint(200, 300));
    wait(1000);
    EXPECT_DOUBLE_EQ(view->zoomScale(), 1.0);
    EXPECT_EQ(view->contentOffset(), QPointF(0, 0));
}

TEST_F(TapDetectedImageViewTest, ADelegateThatTakesTheDoubleTapStopsTheZoom)
{
    recorder.takesDoubleTaps = true;
    tap(QPoint(100, 200));
    tap(QPoint(100, 200));
    wait(1000);
    EXPECT_EQ(recorder.events, QStringList{"double 100,200"});
    EXPECT_DOUBLE_EQ(view->zoomScale(), 1.0);
}

TEST_F(TapDetectedImageViewTest, ANewFrameUnzoomsAndFillsThePage)
{
    view->setZoomScale(3.0);
    ASSERT_DOUBLE_EQ(view->zoomScale(), 3.0);
    EXPECT_EQ(view->backgroundImageView()->frame().size(), QSizeF(960, 1440));
    view->setZoomScale(20.0);
    EXPECT_DOUBLE_EQ(view->zoomScale(), 8.0) << "limited to 8×";

    view->setFrame(QRectF(0, 0, 300, 400));
    EXPECT_DOUBLE_EQ(view->zoomScale(), 1.0);
    EXPECT_EQ(view->contentSize(), QSizeF(300, 400));
    EXPECT_EQ(view->backgroundImageView()->frame(), QRectF(0, 0, 300, 400));
}

TEST_F(TapDetectedImageViewTest, TwoFingerTapsAtOnceOrOneAfterTheOtherButNeverWithThree)
{
    QWindow *handle = window.windowHandle();
    QTest::touchEvent(handle, device).press(0, QPoint(100, 100)).press(1, QPoint(200, 300));
    QTest::touchEvent(handle, device).release(0, QPoint(100, 100)).release(1, QPoint(200, 300));
    wait(1000);
    EXPECT_EQ(recorder.events, QStringList{"two 150,200"});

    recorder.events.clear();
    QTest::touchEvent(handle, device).press(0, QPoint(60, 100)).press(1, QPoint(260, 100));
    QTest::touchEvent(handle, device).release(0, QPoint(60, 100)).stationary(1);
    QTest::touchEvent(handle, device).release(1, QPoint(260, 100));
    wait(1000);
    EXPECT_EQ(recorder.events, QStringList{"two 160,100"});

    recorder.events.clear();
    QTest::touchEvent(handle, device).press(0, QPoint(60, 100)).press(1, QPoint(160, 100)).press(2, QPoint(260, 100));
    QTest::touchEvent(handle, device).release(0, QPoint(60, 100)).release(1, QPoint(160, 100)).release(2, QPoint(260, 100));
    wait(1000);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(TapDetectedImageViewTest, LocalIdsNeverShowTheLoadingIndicator)
{
    view->setImageId(QStringLiteral("loc_123"));
    uitest::settle();
    EXPECT_EQ(view->loadingView(), nullptr);
    EXPECT_EQ(view->imageId(), QStringLiteral("loc_123"));
    view->setImageId(QStringLiteral("portal.640.960.0.1"));
    uitest::settle();
    EXPECT_NE(view->loadingView(), nullptr) << "a picture not on the device shows the wheel while it loads";
}
