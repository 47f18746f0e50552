/*
 * Checks the system helpers one group at a time: the status bar style chosen from the theme,
 * keyboard-like animation data for a custom panel, the clearing of alerts, and the search for the
 * topmost screen or window. The status bar, alert and screen tests share a fixture with a visible
 * window and a navigation controller holding one screen. The keyboard cases need only two plain
 * views. Theme settings and dialogs outlive a single test, so they are put back or dismissed.
 */
#include "Core/Config/WelmAppInfoManager.h"
#include "DialogTestSupport.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/UiTestSupport.h"
#include "TestScreens.h"
#include "UIUtils/JVSDUtilitiesSystem.h"

#include <gtest/gtest.h>

namespace {

using System = JVSDUtilitiesSystem;

class SystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(navigation);
        uitest::show(window);
    }
    void TearDown() override
    {
        // Closes alerts that a failed test may have left open, so they cannot be counted by the
        // next one.
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
    }

    uitest::ImmediateAnimations immediate;
    pf::Window window;
    pf::ViewController *first = new pf::ViewController;
    pf::NavigationController *navigation = new pf::NavigationController(first);
};

struct ThemeCase
{
    QString theme;
    pf::StatusBarView::Style style;
};

class StatusBarStyleTest : public SystemTest, public ::testing::WithParamInterface<ThemeCase>
{
};

// The style is read back from the window, which shows that the helper reaches the visible window
// by itself.
TEST_P(StatusBarStyleTest, FollowsTheConfiguredTheme)
{
    WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    // The configuration is shared by the whole process, so the theme is saved here and put back at
    // the end. The check between is an EXPECT, which lets the restoring line run even when it
    // fails.
    const QString previous = configuration.theme();
    configuration.settings().theme = GetParam().theme;
    // Starting from Default means that LightContent can only come from the call below.
    window.setStatusBarStyle(pf::StatusBarView::Style::Default);
    System::decideStatusBarStyleForIos7Later();
    EXPECT_EQ(window.statusBarStyle(), GetParam().style);
    configuration.settings().theme = previous;
}

// Matching is case-sensitive: "blue_st01" gives light content, while "Blue_st01" falls back to
// Default like a grey or empty theme.
INSTANTIATE_TEST_SUITE_P(Themes, StatusBarStyleTest,
                         ::testing::Values(ThemeCase{QStringLiteral("pink_st01"), pf::StatusBarView::Style::LightContent},
                                           ThemeCase{QStringLiteral("blue_st01"), pf::StatusBarView::Style::LightContent},
                                           ThemeCase{QStringLiteral("red_ckxx01"), pf::StatusBarView::Style::LightContent},
                                           ThemeCase{QStringLiteral("grey_st01"), pf::StatusBarView::Style::Default},
                                           ThemeCase{QStringLiteral("Blue_st01"), pf::StatusBarView::Style::Default},
                                           ThemeCase{QString(), pf::StatusBarView::Style::Default}),
                         [](const ::testing::TestParamInfo<ThemeCase> &testInfo) {
                             // An empty theme would give an empty test name, so it gets one of its
                             // own.
                             return testInfo.param.theme.isEmpty() ? std::string("NoTheme") : testInfo.param.theme.toStdString();
                         });

// A direction as passed to the helper, with the top edge expected at the start and at the end of
// the movement.
struct KeyboardCase
{
    int direction;
    qreal beginY;
    qreal endY;
};

class KeyboardInfoTest : public ::testing::TestWithParam<KeyboardCase>
{
};

// Direction 4 moves the panel up from the lower edge of its superview, 504 to 288, and 8 moves it
// back down. Other values leave it where it is. Width, height and x stay the same throughout.
TEST_P(KeyboardInfoTest, PanelMovesLikeTheKeyboard)
{
    pf::View superview(QRectF(0, 0, 320, 504));
    // The panel starts at 300, which is neither 288 nor 504, so an unmoved frame cannot be
    // mistaken for a raised or lowered one.
    auto *panel = new pf::View(QRectF(0, 300, 320, 216), &superview);
    const QVariantMap info = System::dictionaryForKeyboard(panel, GetParam().direction, 0.25);
    EXPECT_EQ(info.value(pf::SimulatedKeyboard::AnimationCurveUserInfoKey).toInt(), 0);
    EXPECT_EQ(info.value(pf::SimulatedKeyboard::AnimationDurationUserInfoKey).toDouble(), 0.25);
    EXPECT_EQ(info.value(pf::SimulatedKeyboard::FrameBeginUserInfoKey).toRectF(), QRectF(0, GetParam().beginY, 320, 216));
    EXPECT_EQ(info.value(pf::SimulatedKeyboard::FrameEndUserInfoKey).toRectF(), QRectF(0, GetParam().endY, 320, 216));
}

// 504 - 216 = 288 is the panel's place when up.
INSTANTIATE_TEST_SUITE_P(Directions, KeyboardInfoTest,
                         ::testing::Values(KeyboardCase{4, 504, 288}, KeyboardCase{8, 288, 504},
                                           KeyboardCase{2, 300, 300}, KeyboardCase{0, 300, 300}),
                         [](const ::testing::TestParamInfo<KeyboardCase> &testInfo) {
                             return "Direction" + std::to_string(testInfo.param.direction);
                         });

// Notes each dismissal as title and button index, so "一:0" means that the first alert was closed
// by its cancel button.
class CancelRecorder : public pf::AlertViewDelegate
{
public:
    void didDismissWithButtonIndex(pf::AlertView *alert, int index) override { dismissed << alert->title() + ":" + QString::number(index); }
    QStringList dismissed;
};

// One call closes one alert, the one shown first, and leaves the other presented. It takes a
// second call to close that one too.
TEST_F(SystemTest, ClearingDialogsDismissesTheFirstOfEachViewAsCancelled)
{
    CancelRecorder recorder;
    (new pf::AlertView(QStringLiteral("一"), QString(), &recorder, QStringLiteral("取消"), {QStringLiteral("好的")}))->show();
    (new pf::AlertView(QStringLiteral("二"), QString(), &recorder, QStringLiteral("取消"), {QStringLiteral("好的")}))->show();
    System::clearAlterStyleViews();
    uitest::settle();
    EXPECT_EQ(recorder.dismissed, QStringList{"一:0"});
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 1);
    System::clearAlterStyleViews();
    uitest::settle();
    EXPECT_EQ(recorder.dismissed, QStringList({"一:0", "二:0"}));
    // With no alert left the call must simply return.
    System::clearAlterStyleViews();
}

// The search goes through a navigation controller to its top screen and from there to whatever is
// presented, again and again: navigation, first, presented navigation, second. Both functions walk
// this way, but they differ once the login screen is on top.
TEST_F(SystemTest, TopmostScreenIsFoundThroughStacksAndPresentations)
{
    EXPECT_EQ(System::topestModalViewControllerForController(navigation), first);
    EXPECT_EQ(System::topestViewControllerForController(nullptr), nullptr);

    auto *second = new pf::ViewController;
    auto *presentedNavigation = new pf::NavigationController(second);
    first->presentViewController(presentedNavigation, false);
    EXPECT_EQ(System::topestModalViewControllerForController(navigation), second);

    auto *login = new JurvanNewLoginViewController;
    second->presentViewController(login, false);
    EXPECT_EQ(System::topestModalViewControllerForController(navigation), login);
    // The modal search returns the login screen itself, while this one gives null rather than
    // falling back to the screen beneath it.
    EXPECT_EQ(System::topestViewControllerForController(navigation), nullptr) << "the login screen is no topmost screen";
    EXPECT_EQ(System::topestViewControllerForController(second), nullptr);

    login->dismissViewController(false);
    EXPECT_EQ(System::topestViewControllerForController(navigation), second);
    // Takes the presented stack away again so the fixture ends with its own screens only.
    first->dismissViewController(false);
}

// What counts is the view at the top of the parent chain. The child has a parent, but that parent
// is a loose view and no window, so the answer is false, as it is for null.
TEST_F(SystemTest, ViewIsInAWindowOnlyWhenItsTopLevelIsOne)
{
    EXPECT_TRUE(System::isExistedTopsideWindow(first->view()));
    pf::View loose(QRectF(0, 0, 10, 10));
    auto *child = new pf::View(QRectF(0, 0, 5, 5), &loose);
    EXPECT_FALSE(System::isExistedTopsideWindow(&loose));
    EXPECT_FALSE(System::isExistedTopsideWindow(child));
    EXPECT_FALSE(System::isExistedTopsideWindow(nullptr));
}

} // namespace
