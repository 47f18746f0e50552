#include "App/Shell/FirstFrameWatch.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>

namespace {

// A window whose own paints are counted.
class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A child that fills all it covers, as the launch splash covers the window.
class OpaqueCover : public QWidget
{
public:
    explicit OpaqueCover(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *event) override { QPainter(this).fillRect(event->rect(), Qt::white); }
};

} // namespace

// The first frame of a window wholly covered by an opaque child is that child's paint: the
// window itself gets none, and the frame is not to wait for the cover to go.
TEST(FirstFrameWatchTest, AWindowCoveredByAnOpaqueChildHasItsFirstFrameWhenTheChildIsDrawn)
{
    CountingWindow window;
    window.resize(320, 568);
    OpaqueCover cover(&window);
    cover.setGeometry(window.rect());
    bool drawn = false;
    FirstFrameWatch watch(&window, [&drawn] { drawn = true; });
    window.show();

    EXPECT_TRUE(waitUntil([&] { return drawn; }));
    EXPECT_EQ(window.paints, 0);
}
