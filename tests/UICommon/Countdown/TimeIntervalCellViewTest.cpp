#include "UICommon/FormsTestSupport.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'717'200'000);

class StopCounter : public TimeIntervalCellViewDelegate
{
public:
    void timeIntervalCellViewTimerDidStop(TimeIntervalCellView *) override { ++stops; }
    int stops = 0;
};

// Manual time: the countdown ticks only when the test moves the time on.
class TimeIntervalCellViewTest : public FormsTest
{
protected:
    TimeIntervalCellViewTest()
    {
        pf::Clock::setFixedTime(kNow);
        pf::Timer::setManualTime(true);
    }
    ~TimeIntervalCellViewTest() override
    {
        JurvanCountdownTimer::sharedInstance().removeAllTasks();
        pf::Timer::setManualTime(false);
        pf::Clock::useSystemTime();
    }

    static QStringList boxes(const TimeIntervalCellView &view)
    {
        QStringList texts;
        for (const JurvanTimeIntervalItem &item : view.timeIntervalView()->items())
            texts << item.timeString + item.unitString;
        return texts;
    }

    TimeIntervalCellView view{QRectF(0, 0, 120, 60)};
    StopCounter counter;
};

TEST_F(TimeIntervalCellViewTest, IntervalsSplitIntoDaysHoursMinutesAndWholeSeconds)
{
    const struct
    {
        double seconds;
        QStringList boxes;
    } cases[] = {
        {90061, {"01天", "01:", "01:", "01"}},
        {59.9, {"00天", "00:", "00:", "59"}},
        {0, {"00天", "00:", "00:", "00"}},
        {86399, {"00天", "23:", "59:", "59"}},
        {100 * 86400 + 3661, {"100天", "01:", "01:", "01"}},
    };
    for (const auto &c : cases) {
        view.setTimeIntervale(c.seconds, Qt::white, std::nullopt, Qt::black);
        EXPECT_EQ(boxes(view), c.boxes) << c.seconds;
    }
    EXPECT_TRUE(view.itemsOfStartDate(kNow, QDateTime(), Qt::white, std::nullopt, Qt::black).isEmpty());
}

TEST_F(TimeIntervalCellViewTest, EveryBoxTakesTheColoursAndAMissingBoxColourKeepsItsOwn)
{
    const QList<JurvanTimeIntervalItem> plain =
        view.itemsOfStartDate(kNow, kNow.addSecs(5), Qt::red, std::nullopt, Qt::blue);
    ASSERT_EQ(plain.size(), 4);
    for (const JurvanTimeIntervalItem &item : plain) {
        EXPECT_EQ(item.timeTextColor, QColor(Qt::red));
        EXPECT_EQ(item.unitTextColor, QColor(Qt::blue));
        EXPECT_EQ(item.timeBackgroundColor, QColor(Qt::transparent));
    }
    const QList<JurvanTimeIntervalItem> boxed =
        view.itemsOfStartDate(kNow, kNow.addSecs(5), Qt::red, QColor(Qt::green), Qt::blue);
    EXPECT_EQ(boxed.last().timeBackgroundColor, QColor(Qt::green));
}

TEST_F(TimeIntervalCellViewTest, CountsDownOnceASecondOnOneTaskAndTellsTheEndOnce)
{
    view.setDelegate(&counter);
    view.setTimeIntervale(3, Qt::white, Qt::black, Qt::black);
    view.startCounting();
    const auto first = view.task();
    view.startCounting();
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 1) << "a restart replaces the task";
    EXPECT_FALSE(JurvanCountdownTimer::sharedInstance().isRunningTask(first.get()));
    EXPECT_EQ(boxes(view).last(), QStringLiteral("03"));

    pf::Timer::advance(1000ms);
    EXPECT_EQ(boxes(view).last(), QStringLiteral("02"));
    EXPECT_EQ(view.timeIntervalView()->items().last().timeBackgroundColor, QColor(Qt::black)) << "colours kept";
    pf::Timer::advance(2000ms);
    EXPECT_EQ(boxes(view), (QStringList{"00天", "00:", "00:", "00"}));
    EXPECT_EQ(counter.stops, 1);
    pf::Timer::advance(5000ms);
    EXPECT_EQ(counter.stops, 1);
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 0);
}

TEST_F(TimeIntervalCellViewTest, AFreedViewTakesItsTaskAlong)
{
    auto counting = std::make_unique<TimeIntervalCellView>();
    counting->setTimeIntervale(60, Qt::white, std::nullopt, Qt::black);
    counting->startCounting();
    ASSERT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 1);
    counting.reset();
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 0);
}

TEST_F(TimeIntervalCellViewTest, CaptionCentredOverTheBoxesInsideTheInsets)
{
    view.setTitle(QStringLiteral("距拼团结束仅剩"), QColor(207, 113, 2));
    view.setTimeIntervale(90061, Qt::white, std::nullopt, Qt::black);
    const QSizeF caption = view.textLabel()->sizeThatFits(QSizeF(0, 0));
    const QSizeF row = view.timeIntervalView()->sizeThatFits(QSizeF(0, 0));
    const QSizeF fit = view.sizeThatFits(QSizeF(999, 999));
    EXPECT_EQ(fit, QSizeF(std::max(std::ceil(caption.width()), row.width()) + 15,
                          std::ceil(caption.height()) + 3 + row.height() + 20));
    EXPECT_EQ(view.backgroundColor(), formstest::skin("f"));

    view.setFrame(QRectF(QPointF(), fit));
    view.layoutIfNeeded();
    const QRectF captionFrame = view.textLabel()->frame();
    const QRectF rowFrame = view.timeIntervalView()->frame();
    EXPECT_EQ(captionFrame.top(), 9);
    EXPECT_EQ(rowFrame.bottom(), fit.height() - 11);
    EXPECT_LE(std::abs(captionFrame.center().x() - rowFrame.center().x()), 1);

    TimeIntervalCellView empty;
    EXPECT_EQ(empty.sizeThatFits(QSizeF()), QSizeF(0, 0)) << "no insets around nothing";
}

} // namespace
