#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"

#include "support/AudioSamples.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace std::chrono_literals;

TEST(TimerTest, ManualTimeFiresInDueOrderWithTheClockAtEachDueTime)
{
    const ManualTime manual;
    const QDateTime begin = pf::Clock::now();
    QStringList fired;
    QList<qint64> firedAtMs;
    pf::Timer once;
    pf::Timer repeating;
    pf::Timer late;
    once.start(250ms, false, [&] {
        fired << "once";
        firedAtMs << begin.msecsTo(pf::Clock::now());
    });
    repeating.start(100ms, true, [&] {
        fired << "repeat";
        firedAtMs << begin.msecsTo(pf::Clock::now());
    });
    late.start(60s, false, [&] { fired << "late"; });

    pf::Timer::advance(350ms);

    EXPECT_EQ(fired, QStringList({"repeat", "repeat", "once", "repeat"}));
    EXPECT_EQ(firedAtMs, QList<qint64>({100, 200, 250, 300}));
    EXPECT_EQ(begin.msecsTo(pf::Clock::now()), 350);
    EXPECT_FALSE(once.isActive());
    EXPECT_TRUE(repeating.isActive());
    EXPECT_TRUE(late.isActive());
}

TEST(TimerTest, StoppedRestartedAndDestroyedTimersFireOnlyAsStarted)
{
    const ManualTime manual;
    int count = 0;
    pf::Timer restarted;
    restarted.start(100ms, false, [&] { ++count; });
    pf::Timer::advance(80ms);
    restarted.start(100ms, false, [&] { count += 10; }); // counts again from now
    {
        pf::Timer destroyed;
        destroyed.start(50ms, false, [&] { count += 100; });
    }
    pf::Timer stoppedInside;
    stoppedInside.start(10ms, true, [&] {
        count += 1000;
        stoppedInside.stop();
    });

    pf::Timer::advance(150ms);

    EXPECT_EQ(count, 1010);
}
