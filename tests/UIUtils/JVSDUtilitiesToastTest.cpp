/*
 * Shows toasts in a host view and checks their place, look, lifetime and messages. One toast is
 * current at a time: a new one replaces it, a timer or an explicit call removes it, and a timed
 * one ends either with a notification or with the caller's block. The tests run the event loop
 * while they wait, since timers and calls from other threads are served there. The fixture counts
 * notifications and finds the toast by the tag of its label.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "support/WaitUntil.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

class ToastTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host fills the screen and has no other subviews, which is what lets toastCount()
        // count toasts by counting subviews.
        host = new pf::View(pf::Screen::main().bounds(), &window);
        window.makeKeyAndVisible();
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, JVSDUtilitiesToast::ToastViewRemovedFromSuperViewNotification,
            [this](const pf::Notification &) { ++notifications; });
    }
    void TearDown() override
    {
        // The current toast is kept outside the fixture, so it is removed while its host still
        // exists.
        JVSDUtilitiesToast::removeToastFromParentView();
        // The placement cases change the shared screen model, and the other tests expect the four
        // inch one.
        pf::Screen::main().setModel(pf::Screen::Model::FourInch);
    }

    // Gives null when no toast is showing, so callers assert on it before they use it.
    pf::Label *label() const { return qobject_cast<pf::Label *>(host->viewWithTag(JVSDUtilitiesToast::kToastLabelTag)); }
    // The box carries no tag of its own here and is reached as the parent of the label.
    pf::View *toast() const { return label() ? label()->superview() : nullptr; }
    int toastCount() const { return int(host->subviews().size()); }

    pf::Window window;
    pf::View *host = nullptr;
    QObject observer;
    int notifications = 0;
};

// A screen, a gravity and the top left corner expected for the box.
struct PlacementCase
{
    pf::Screen::Model model;
    unsigned gravity;
    QPointF origin;
};

class ToastPlacementTest : public ToastTest, public ::testing::WithParamInterface<PlacementCase>
{
};

// The box measures 210 by 54: a label of 200 by 44 with a margin of 5 on every side. Gravity 1
// puts it 50 from the top, 2 in the middle, and 3 leaves 59 below it, as 548 - 54 - 59 = 435.
// Values such as 0 and 7 are placed like 3.
TEST_P(ToastPlacementTest, BoxIsPlacedByGravityInTheApplicationFrame)
{
    // The model has to be set before the toast is shown, because the expected origins follow from
    // the application frame of that screen.
    pf::Screen::main().setModel(GetParam().model);
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("已保存"), GetParam().gravity);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->frame(), QRectF(GetParam().origin, QSizeF(210, 54)));
}

// 320 x 548 and 375 x 647 application frames; 82.5 and 296.5 round away from zero.
INSTANTIATE_TEST_SUITE_P(
    Gravities, ToastPlacementTest,
    ::testing::Values(PlacementCase{pf::Screen::Model::FourInch, 1, {55, 50}},
                      PlacementCase{pf::Screen::Model::FourInch, 2, {55, 247}},
                      PlacementCase{pf::Screen::Model::FourInch, 3, {55, 435}},
                      PlacementCase{pf::Screen::Model::FourInch, 0, {55, 435}},
                      PlacementCase{pf::Screen::Model::FourInch, 7, {55, 435}},
                      PlacementCase{pf::Screen::Model::FourPointSevenInch, 1, {83, 50}},
                      PlacementCase{pf::Screen::Model::FourPointSevenInch, 2, {83, 297}},
                      PlacementCase{pf::Screen::Model::FourPointSevenInch, 3, {83, 534}}),
    [](const ::testing::TestParamInfo<PlacementCase> &testInfo) {
        const bool small = testInfo.param.model == pf::Screen::Model::FourInch;
        return std::string(small ? "FourInch" : "FourPointSevenInch") + "Gravity" + std::to_string(testInfo.param.gravity);
    });

TEST_F(ToastTest, BoxHoldsTwoCentredWhiteLinesThatShrinkToSevenTenths)
{
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("获取数据失败"), 2);
    ASSERT_NE(label(), nullptr);
    EXPECT_NEAR(toast()->backgroundColor().alphaF(), 0.5, 0.001);
    // rgb() leaves the alpha out, so this compares the colour alone; the opacity is checked above.
    EXPECT_EQ(toast()->backgroundColor().rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(toast()->cornerRadius(), 5);
    EXPECT_EQ(label()->frame(), QRectF(5, 5, 200, 44));
    EXPECT_EQ(label()->text(), QStringLiteral("获取数据失败"));
    EXPECT_EQ(pf::Font::size(label()->font()), 15);
    EXPECT_EQ(label()->textColor(), QColor(Qt::white));
    EXPECT_EQ(label()->textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(label()->numberOfLines(), 2);
    EXPECT_TRUE(label()->adjustsFontSizeToFitWidth());
    EXPECT_DOUBLE_EQ(label()->minimumScaleFactor(), 0.7);

    // Twelve copies make 108 characters, far more than two lines can hold even at the smallest
    // size of 15 * 0.7 = 10.5. The text is therefore shrunk first and then cut.
    JVSDUtilitiesToast::showToastInView(host, QString(QStringLiteral("努力获取中，请稍候")).repeated(12), 2);
    const auto layout = label()->displayedLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_LE(layout->lineCount(), 2);
    EXPECT_GE(pf::Font::size(layout->options().font), 15 * 0.7 - 0.01);
    EXPECT_LT(pf::Font::size(layout->options().font), 15);
    EXPECT_TRUE(layout->isTruncated()) << "too long even when shrunk: cut";
}

// A text a little too long for one line is broken into two even lines, not a full line and a
// last character alone; a short text keeps the whole width.
TEST_F(ToastTest, ATwoLineTextRunsInEvenLines)
{
    // Fourteen characters at 15 points need about 210, slightly more than the label's 200, so the
    // text just misses fitting on one line.
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("今天已经签到过了，明天再来吧"), 2);
    ASSERT_NE(label(), nullptr);
    const auto layout = label()->displayedLayout();
    ASSERT_NE(layout, nullptr);
    const QStringList lines = layout->lineTexts();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_LE(std::abs(lines[0].size() - lines[1].size()), 1) << lines.join('|').toStdString();
    EXPECT_EQ(pf::Font::size(layout->options().font), 15) << "not shrunk";
    // The label may be made narrower to even out the lines, but its middle must stay at half of
    // the box width, 210 / 2 = 105.
    EXPECT_NEAR(label()->frame().center().x(), 105, 0.5) << "centred in the box";

    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("获取数据失败"), 2);
    EXPECT_EQ(label()->frame(), QRectF(5, 5, 200, 44));
}

TEST_F(ToastTest, TimedToastGoesAfterItsDurationAndIsAnnouncedOnce)
{
    // The duration is in seconds and comes before the gravity. Without it the same call shows a
    // toast that stays until it is removed or replaced.
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("操作成功"), 0.05f, 2);
    EXPECT_EQ(toastCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return toastCount() == 0; }, 2000));
    EXPECT_EQ(notifications, 1);
    // Keeps the event loop running a while longer, so that a second announcement would have time
    // to show up.
    processEventsFor(100);
    EXPECT_EQ(notifications, 1);
}

// Passing a block chooses the form that reports through the block instead of the notification.
// This holds for an empty block too: the toast still goes after its time, but silently.
TEST_F(ToastTest, CompletionFormRunsItsBlockLaterAndAnnouncesNothing)
{
    int completions = 0;
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("已发送"), 0.05f, 2, [&] {
        EXPECT_EQ(toastCount(), 0) << "the block runs after the toast went";
        ++completions;
    });
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }, 2000));
    // Gives a wrongly repeated call the chance to run before the count is checked again.
    waitForPostedTasks();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(notifications, 0);

    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("已发送"), 0.05f, 2, {});
    ASSERT_TRUE(waitUntil([&] { return toastCount() == 0; }, 2000));
    waitForPostedTasks();
    EXPECT_EQ(notifications, 0) << "an empty block is no reason to announce";
}

// Replacing a toast cancels its timer along with its block and its notification. Three toasts are
// shown in a row, and only the last, which has no duration, may remain.
TEST_F(ToastTest, NextToastTakesTheEarlierAwayAtOnceAndItsTimerNeverFires)
{
    int completions = 0;
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("第一条"), 0.05f, 2, [&] { ++completions; });
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("第二条"), 0.05f, 2);
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("努力获取中…"), 2);
    EXPECT_EQ(toastCount(), 1);
    EXPECT_EQ(label()->text(), QStringLiteral("努力获取中…"));

    // Waits three times the 50 ms of the replaced toasts, so their timers would have fired by now
    // if they were still active.
    processEventsFor(150);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(toastCount(), 1) << "an untimed toast stays";

    JVSDUtilitiesToast::removeToastFromParentView();
    EXPECT_EQ(toastCount(), 0);
    // Removing when there is no toast is allowed and does nothing. Removal by hand is not
    // announced either.
    JVSDUtilitiesToast::removeToastFromParentView();
    processEventsFor(20);
    EXPECT_EQ(notifications, 0);
}

// The observer shows a new toast while the old one is still being announced. The old toast must be
// forgotten before the notification is posted; if that came afterwards, the new toast would no
// longer be known as the current one.
TEST_F(ToastTest, ObserverShowingAToastInAnswerKeepsIt)
{
    QObject answering;
    pf::NotificationCenter::defaultCenter().addObserver(
        &answering, JVSDUtilitiesToast::ToastViewRemovedFromSuperViewNotification,
        [this](const pf::Notification &) { JVSDUtilitiesToast::showToastInView(host, QStringLiteral("下一条"), 2); });
    JVSDUtilitiesToast::showToastInView(host, QStringLiteral("第一条"), 0.02f, 2);
    ASSERT_TRUE(waitUntil([&] { return notifications == 1; }, 2000));
    ASSERT_EQ(toastCount(), 1);
    EXPECT_EQ(label()->text(), QStringLiteral("下一条"));
    JVSDUtilitiesToast::removeToastFromParentView();
    EXPECT_EQ(toastCount(), 0) << "the answer is the current toast, so it can be removed";
}

// The worker only asks for the toast and ends. The GUI thread is blocked in wait() meanwhile, so a
// call that waited for the GUI thread would run into the 2000 ms limit.
TEST_F(ToastTest, ToastAskedForOnAnotherThreadShowsOnTheGuiThread)
{
    QThread *worker = QThread::create([this] { JVSDUtilitiesToast::showToastInView(host, QStringLiteral("已保存"), 0.02f, 2); });
    worker->start();
    ASSERT_TRUE(worker->wait(2000));
    delete worker;
    // The toast is shown, times out and is announced while this wait runs the event loop.
    ASSERT_TRUE(waitUntil([&] { return notifications == 1; }, 2000));
    EXPECT_EQ(toastCount(), 0);
}

} // namespace
