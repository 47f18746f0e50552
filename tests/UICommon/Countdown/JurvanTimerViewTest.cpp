#include "UICommon/FormsTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "support/WaitUntil.h"

namespace {

class RecordingTimerDelegate : public JurvanTimerViewDelegate
{
public:
    void startTimerIsOver() override { ++starts; }
    void endtTimerIsOver() override { ++ends; }
    int starts = 0;
    int ends = 0;
};

class JurvanTimerViewTest : public FormsTest
{
protected:
    ~JurvanTimerViewTest() override { JurvanCountdownTimer::sharedInstance().removeAllTasks(); }

    JurvanTimerView view{QRectF(0, 0, 320, 33), 90061, 0};
    RecordingTimerDelegate delegate;
};

struct TimeTextCase
{
    const char *name;
    qint64 seconds;
    QString text;
    QStringList numbers;
};

void PrintTo(const TimeTextCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class RemainingTimeTextTest : public ::testing::TestWithParam<TimeTextCase>
{
};

} // namespace

TEST_P(RemainingTimeTextTest, NumbersAreRedAndBoldWhateverTheirLength)
{
    const AttributedText text = JurvanTimerView::remainingTimeText(GetParam().seconds);
    EXPECT_EQ(text.string(), GetParam().text);
    const QList<AttributedText::Run> runs = text.runs();
    ASSERT_EQ(runs.size(), 8);
    for (int i = 0; i < 4; ++i) {
        const AttributedText::Run &number = runs.at(2 * i);
        EXPECT_EQ(number.text, GetParam().numbers.at(i));
        EXPECT_EQ(number.attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>(), QColor(255, 0, 0));
        EXPECT_EQ(number.attributes.value(AttributedText::FontAttribute).value<QFont>(), pf::Font::boldSystem(16));
        const AttributedText::Run &unit = runs.at(2 * i + 1);
        EXPECT_FALSE(unit.attributes.contains(AttributedText::ForegroundColorAttribute));
        EXPECT_EQ(unit.attributes.value(AttributedText::FontAttribute).value<QFont>(), pf::Font::system(11));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemainingTimeTextTest,
    ::testing::Values(
        TimeTextCase{"OneOfEach", 90061, QStringLiteral("01天01小时01分01秒"), {"01", "01", "01", "01"}},
        TimeTextCase{"Zero", 0, QStringLiteral("00天00小时00分00秒"), {"00", "00", "00", "00"}},
        TimeTextCase{"HundredDays", 100 * 86400 + 59, QStringLiteral("100天00小时00分59秒"), {"100", "00", "00", "59"}}),
    [](const ::testing::TestParamInfo<TimeTextCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(JurvanTimerViewTest, CaptionAndTimeEndAt28)
{
    EXPECT_EQ(view.strLabel()->text(), QStringLiteral("距离开抢还有"));
    EXPECT_EQ(view.strLabel()->textColor(), formstest::skin("b"));
    EXPECT_EQ(view.strLabel()->frame().x(), 15);
    EXPECT_EQ(view.strLabel()->frame().bottom(), 28);
    EXPECT_EQ(view.timeLabel()->text(), QStringLiteral("01天01小时01分01秒"));
    EXPECT_EQ(view.timeLabel()->frame().x(), view.strLabel()->frame().right());
    EXPECT_EQ(view.timeLabel()->frame().right(), 310);
    EXPECT_TRUE(view.promptLabel()->isHidden());
    EXPECT_FALSE(view.isCounting());
}

TEST_F(JurvanTimerViewTest, NothingLeftShowsTheBannerOfTheTypeAndTellsTheDelegate)
{
    view.setDelegate(&delegate);
    view.loadTimerWithTime(0, 0);
    ASSERT_TRUE(waitUntil([this] { return delegate.starts == 1; }, 1000));
    EXPECT_FALSE(view.promptLabel()->isHidden());
    EXPECT_EQ(view.promptLabel()->text(), QStringLiteral("还在愣什么，再不抢就没了！"));
    EXPECT_TRUE(view.strLabel()->isHidden());
    EXPECT_EQ(view.timeLabel()->text(), QStringLiteral("01天01小时01分01秒")); // kept

    view.loadTimerWithTime(-5, 1);
    EXPECT_TRUE(view.promptLabel()->isHidden());
    EXPECT_EQ(view.strLabel()->text(), QStringLiteral("距离结束还有"));
    ASSERT_TRUE(waitUntil([this] { return delegate.ends == 1; }, 1000));
    EXPECT_FALSE(view.endPromptLabel()->isHidden());
    EXPECT_EQ(view.endPromptLabel()->text(), QStringLiteral("本次活动已结束"));
    EXPECT_EQ(view.endPromptLabel()->backgroundColor(), QColor(188, 188, 188));
}

TEST_F(JurvanTimerViewTest, CountsDownOnceASecondThenEnds)
{
    view.setDelegate(&delegate);
    view.loadTimerWithTime(1, 0);
    EXPECT_EQ(view.timeLabel()->text(), QStringLiteral("00天00小时00分01秒"));
    ASSERT_TRUE(waitUntil([this] { return delegate.starts == 1; }, 2500));
    EXPECT_EQ(view.timeLabel()->text(), QStringLiteral("00天00小时00分01秒"));
}

TEST_F(JurvanTimerViewTest, ANewCountdownReplacesTheRunningOne)
{
    view.setDelegate(&delegate);
    view.loadTimerWithTime(100, 0);
    view.loadTimerWithTime(200, 1);
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 1);
    EXPECT_EQ(view.timeLabel()->text(), QStringLiteral("00天00小时03分20秒"));
}

TEST_F(JurvanTimerViewTest, TheStopNotificationEndsCountingWithoutBanner)
{
    view.setDelegate(&delegate);
    view.loadTimerWithTime(0, 0);
    pf::NotificationCenter::defaultCenter().post(JurvanTimerView::CancelTimerNotification);
    EXPECT_FALSE(view.isCounting());
    processEventsFor(50);
    EXPECT_EQ(delegate.starts, 0);
    EXPECT_TRUE(view.promptLabel()->isHidden());
}

TEST_F(JurvanTimerViewTest, TheDelegateIsNotOwnedAndMayGoFirst)
{
    struct ObjectDelegate : QObject, JurvanTimerViewDelegate
    {
        void startTimerIsOver() override { ADD_FAILURE() << "called after it went"; }
    };
    auto *objectDelegate = new ObjectDelegate;
    view.setDelegate(objectDelegate);
    delete objectDelegate;
    view.loadTimerWithTime(0, 0);
    ASSERT_TRUE(waitUntil([this] { return !view.promptLabel()->isHidden(); }, 1000));
}
