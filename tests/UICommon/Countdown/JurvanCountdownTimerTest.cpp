#include "UICommon/FormsTestSupport.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "support/WaitUntil.h"

namespace {

const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'500'000'000);

// The clock stands still unless a test moves it; the service has no task left afterwards.
class JurvanCountdownTimerTest : public FormsTest
{
protected:
    JurvanCountdownTimerTest() { pf::Clock::setFixedTime(kStart); }
    ~JurvanCountdownTimerTest() override
    {
        JurvanCountdownTimer::sharedInstance().removeAllTasks();
        pf::Timer::setManualTime(false);
        pf::Clock::useSystemTime();
    }

    static void advanceClock(double seconds)
    {
        pf::Clock::setFixedTime(pf::Clock::now().addMSecs(qint64(std::llround(seconds * 1000))));
    }
};

struct LateTickCase
{
    const char *name;
    double late;    // seconds after the interval
    double counted; // what the tick adds to elapse
};

void PrintTo(const LateTickCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class LateTickTest : public JurvanCountdownTimerTest, public ::testing::WithParamInterface<LateTickCase>
{
};

} // namespace

TEST_P(LateTickTest, ALateTickCountsOneIntervalOrTheRealTime)
{
    JurvanCountdownTimerTask task(1, 300);
    task.setSpaceBlock([](JurvanCountdownTimerTask &) {});
    advanceClock(1 + GetParam().late);
    task.spaceHandler();
    EXPECT_NEAR(task.elapse(), GetParam().counted, 1e-6);
    EXPECT_NEAR(task.remain(), 300 - GetParam().counted, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Rule, LateTickTest,
                         ::testing::Values(LateTickCase{"OnTime", 0, 1}, LateTickCase{"Early", -0.4, 1},
                                           LateTickCase{"Late1_4", 1.4, 1}, LateTickCase{"Late1_5", 1.5, 2.5},
                                           LateTickCase{"Late3_7", 3.7, 4.7},
                                           LateTickCase{"Background200s", 199, 200}),
                         [](const ::testing::TestParamInfo<LateTickCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(JurvanCountdownTimerTest, TaskValuesAreClampedAndCountedInMilliseconds)
{
    JurvanCountdownTimerTask negative(-1, std::nan(""));
    EXPECT_EQ(negative.space(), 0);
    EXPECT_EQ(negative.finish(), 0);
    EXPECT_FALSE(negative.isFarFromFinish());

    JurvanCountdownTimerTask task(1, 2);
    int ticks = 0;
    task.setSpaceBlock([&ticks](JurvanCountdownTimerTask &) { ++ticks; });
    task.startHandler();
    advanceClock(1);
    task.spaceHandler();
    advanceClock(1);
    task.spaceHandler(); // the total is reached: no call
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(task.isFarFromFinish());
}

TEST_F(JurvanCountdownTimerTest, WithoutATickCallbackNothingIsCountedUntilTheEnd)
{
    JurvanCountdownTimerTask task(1, 5);
    advanceClock(3);
    task.spaceHandler();
    EXPECT_EQ(task.elapse(), 0);
    EXPECT_EQ(task.remain(), 5);
    task.finishHandler(); // no end callback: nothing
    EXPECT_EQ(task.remain(), 5);
    double remainAtEnd = -1;
    task.setFinishBlock([&remainAtEnd](JurvanCountdownTimerTask &t) { remainAtEnd = t.remain(); });
    task.finishHandler();
    EXPECT_EQ(remainAtEnd, 0);
    EXPECT_EQ(task.elapse(), 5);
}

TEST_F(JurvanCountdownTimerTest, ATaskOfNoLengthEndsOnTheNextTurnWithoutTicks)
{
    int ticks = 0;
    int ends = 0;
    const auto task = JurvanCountdownTimer::addTaskWithSpace(
        1, 0, [&ticks](JurvanCountdownTimerTask &) { ++ticks; }, [&ends](JurvanCountdownTimerTask &) { ++ends; });
    EXPECT_TRUE(JurvanCountdownTimer::sharedInstance().isRunningTask(task.get()));
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(waitUntil([&ends] { return ends == 1; }, 1000));
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(JurvanCountdownTimer::sharedInstance().isRunningTask(task.get()));
}

TEST_F(JurvanCountdownTimerTest, ServiceTicksAtOnceAndEveryIntervalThenEnds)
{
    pf::Timer::setManualTime(true);
    QList<double> remains;
    int ends = 0;
    JurvanCountdownTimer::addTaskWithSpace(
        0.05, 0.2, [&remains](JurvanCountdownTimerTask &t) { remains.append(t.remain()); },
        [&ends](JurvanCountdownTimerTask &) { ++ends; });
    ASSERT_EQ(remains.size(), 1); // at once
    EXPECT_EQ(remains.first(), 0.2);
    pf::Timer::advance(std::chrono::milliseconds(150));
    EXPECT_EQ(remains.size(), 4) << "one tick every interval";
    EXPECT_EQ(ends, 0);
    pf::Timer::advance(std::chrono::milliseconds(50));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 0);
}

TEST_F(JurvanCountdownTimerTest, ARunningTaskIsNotAddedAgainAndMayRemoveItselfWhileTicking)
{
    JurvanCountdownTimer &service = JurvanCountdownTimer::sharedInstance();
    int ticks = 0;
    auto task = std::make_shared<JurvanCountdownTimerTask>(0.01, 10);
    task->setSpaceBlock([&ticks, &service](JurvanCountdownTimerTask &t) {
        if (++ticks == 2)
            service.removeTask(&t);
    });
    service.addTask(task);
    service.addTask(task);
    EXPECT_EQ(service.runningTaskCount(), 1);
    EXPECT_EQ(ticks, 1);
    std::weak_ptr<JurvanCountdownTimerTask> watched = task;
    task.reset(); // the service keeps it while it runs
    EXPECT_FALSE(watched.expired());
    ASSERT_TRUE(waitUntil([&ticks] { return ticks >= 2; }, 1000));
    waitForPostedTasks();
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(watched.expired());

    service.removeTask(nullptr); // nothing
    EXPECT_FALSE(service.isRunningTask(nullptr));
}

TEST_F(JurvanCountdownTimerTest, AnEndlessTaskHasNoEnd)
{
    JurvanCountdownTimer &service = JurvanCountdownTimer::sharedInstance();
    bool ended = false;
    JurvanCountdownTimer::addTaskWithSpace(
        0, std::numeric_limits<double>::max(), {}, [&ended](JurvanCountdownTimerTask &) { ended = true; });
    processEventsFor(20);
    EXPECT_FALSE(ended);
    EXPECT_EQ(service.runningTaskCount(), 1);
}

TEST_F(JurvanCountdownTimerTest, CodeButtonCountsDownFrom300ThenIsReadyAgain)
{
    JurvanCodeCheckerButton button(QRectF(0, 0, 90, 30));
    EXPECT_EQ(button.title(pf::Control::Normal), QStringLiteral("获取验证码"));
    EXPECT_EQ(button.backgroundColor(), formstest::skin("f"));
    EXPECT_EQ(button.remain(), 0);

    button.startCounting();
    EXPECT_EQ(button.title(pf::Control::Normal), QStringLiteral("已发送  (300)"));
    EXPECT_FALSE(button.isEnabled());
    const auto task = button.task();
    ASSERT_NE(task, nullptr);
    button.startCounting(); // running: nothing new
    EXPECT_EQ(button.task(), task);

    advanceClock(1);
    task->spaceHandler();
    EXPECT_EQ(button.title(pf::Control::Normal), QStringLiteral("已发送  (299)"));
    advanceClock(200); // back from the background
    task->spaceHandler();
    EXPECT_EQ(button.title(pf::Control::Normal), QStringLiteral("已发送  (99)"));
    EXPECT_NEAR(button.elapse(), 201, 1e-6);

    task->finishHandler();
    EXPECT_EQ(button.title(pf::Control::Normal), QStringLiteral("获取验证码"));
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(JurvanCountdownTimerTest, StoppingTheCodeButtonKeepsItsLastTitle)
{
    auto button = std::make_unique<JurvanCodeCheckerButton>();
    button->startCounting();
    const std::weak_ptr<JurvanCountdownTimerTask> task = button->task();
    button->stopCounting();
    EXPECT_TRUE(task.expired());
    EXPECT_EQ(button->title(pf::Control::Normal), QStringLiteral("已发送  (300)"));
    EXPECT_FALSE(button->isEnabled());

    button->startCounting();
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 1);
    button.reset(); // going away stops its countdown
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 0);
}

TEST(JurvanCodeCheckerButtonTitleTest, TitleHasTwoSpacesAndWholeSeconds)
{
    EXPECT_EQ(JurvanCodeCheckerButton::countingTitle(300), QStringLiteral("已发送  (300)"));
    EXPECT_EQ(JurvanCodeCheckerButton::countingTitle(99.3), QStringLiteral("已发送  (99)"));
    EXPECT_EQ(JurvanCodeCheckerButton::countingTitle(1), QStringLiteral("已发送  (1)"));
}
