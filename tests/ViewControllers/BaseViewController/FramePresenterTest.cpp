#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

namespace {

using frametest::FrameTest;

class FramePresenterTest : public FrameTest
{
protected:
    FramePresenterTest()
    {
        home = new ColumnTestScreen(QStringLiteral("home"));
        stack = new JurvanNavigationController(home);
        showRoot(stack);
        uitest::settle();
    }

    // The top of the topmost presentation, else of the root stack.
    pf::ViewController *shown() const
    {
        pf::ViewController *top = stack;
        while (top->presentedViewController())
            top = top->presentedViewController();
        auto *own = qobject_cast<pf::NavigationController *>(top);
        return own ? own->topViewController() : top;
    }
    // Taps the left button of the shown screen's bar, as the user leaves it.
    void tapClose()
    {
        pf::ViewController *screen = shown();
        JVNavigationBar *bar = screen->view()->findChild<JVNavigationBar *>();
        ASSERT_TRUE(bar && bar->leftButton()) << screen->metaObject()->className();
        pf::Button *left = bar->leftButton();
        uitest::Finger(window()).tap(left->convertRectTo(left->bounds(), nullptr).center());
        uitest::settle();
    }
    std::unique_ptr<pf::ViewController> closable(const QString &name)
    {
        auto screen = ScreenByName::make(name);
        if (!screen)
            screen = std::make_unique<ColumnTestScreen>(name);
        ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::Close);
        return screen;
    }

    uitest::ImmediateAnimations immediate;
    QPointer<ColumnTestScreen> home;
    QPointer<JurvanNavigationController> stack;
};

} // namespace

// A screen opened from a presented one (the app switcher from the settings) comes over it; each
// "关闭" leaves its own screen and shows the one below.
TEST_F(FramePresenterTest, AScreenOpenedFromAPresentedOneComesOverItAndEachCloseLeavesItsOwn)
{
    FramePresenter::presentModally(closable(QStringLiteral("settings")), home);
    uitest::settle();
    pf::ViewController *settings = shown();
    ASSERT_EQ(settings->objectName(), QStringLiteral("settings"));
    FramePresenter::presentModally(closable(QStringLiteral("switcher")), settings);
    uitest::settle();
    ASSERT_EQ(shown()->objectName(), QStringLiteral("switcher"));

    tapClose();
    EXPECT_EQ(shown(), settings);
    tapClose();
    EXPECT_EQ(shown(), home.data());
}

// The screens that open at the root of a presented stack leave by their "关闭".
TEST_F(FramePresenterTest, ThePresentedScreensCloseByTheirLeftButton)
{
    for (const QString &name : {QStringLiteral("SearchArticlesViewController"), QStringLiteral("SquareViewController"),
                                QStringLiteral("TabNaviFeedsViewController"), QStringLiteral("SettingsViewController")}) {
        SCOPED_TRACE(name.toStdString());
        FramePresenter::presentModally(closable(name), home);
        uitest::settle();
        ASSERT_NE(shown(), home.data());
        EXPECT_EQ(QString::fromLatin1(shown()->metaObject()->className()), name);
        tapClose();
        EXPECT_EQ(shown(), home.data());
        EXPECT_EQ(stack->presentedViewController(), nullptr);
    }
}

// A screen that is not in the application yet says so instead of doing nothing.
TEST_F(FramePresenterTest, AScreenNotThereYetSaysSo)
{
    for (const bool pushed : {false, true}) {
        JVSDUtilitiesToast::removeToastFromParentView();
        if (pushed)
            FramePresenter::pushOnRootStack(nullptr, home);
        else
            FramePresenter::presentModally(nullptr, home);
        uitest::settle();
        auto *toast = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->text(), FramePresenter::kUnavailableText);
        EXPECT_EQ(shown(), home.data());
    }
    JVSDUtilitiesToast::removeToastFromParentView();
}

// A screen stacked above another takes the place of what stood above it, so going back from it
// leads to that screen; without a screen the stack stays as it was.
TEST_F(FramePresenterTest, AScreenStackedAboveAnotherReplacesWhatStoodAboveIt)
{
    auto *below = new ColumnTestScreen(QStringLiteral("below"));
    stack->pushViewController(below, false);
    stack->pushViewController(new ColumnTestScreen(QStringLiteral("covering")), false);
    uitest::settle();

    FramePresenter::stackAbove(nullptr, below);
    uitest::settle();
    ASSERT_EQ(stack->viewControllers().size(), 3);

    FramePresenter::stackAbove(std::make_unique<ColumnTestScreen>(QStringLiteral("placed")), below);
    uitest::settle();
    QStringList names;
    for (const pf::ViewController *screen : stack->viewControllers())
        names.append(screen->objectName());
    EXPECT_EQ(names, QStringList({QStringLiteral("home"), QStringLiteral("below"), QStringLiteral("placed")}));
}
