#include "App/Shell/ShellTestSupport.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/Window.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewItem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/Forum/Contribute/DraftViewController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/RectangleNavigation/RectangleViewController.h"
#include "ViewControllers/RootInterface/SplashView.h"
#include "ViewControllers/TabBarNavigation/MoreTabCell.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

// The sample portal in a folder of its own, its start-up reply's runtime parameters edited so
// that it selects another root.
class SamplePortalCopy
{
protected:
    explicit SamplePortalCopy(const QList<QPair<QString, QString>> &edits)
    {
        const QDir from(LocalServer::bundledData());
        QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = m_folder.filePath(from.relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
        QFile startup(m_folder.filePath(QStringLiteral("routes/api/app/startup.json")));
        EXPECT_TRUE(startup.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(startup.readAll());
        startup.close();
        for (const auto &[before, after] : edits) {
            EXPECT_TRUE(text.contains(before)) << before.toStdString();
            text.replace(before, after);
        }
        EXPECT_TRUE(startup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        startup.write(text.toUtf8());
    }
    QString portalFolder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

const QString kHnav = QStringLiteral("\"hnav\": \"1\"");
const QString kNavi = QStringLiteral("\"navi\": \"0\"");

// The application launched against a sample portal, driven through its window as a user does:
// taps on what is shown, and the left button of a bar to leave a screen.
class RootWalk : protected SamplePortalCopy, public ShellTest
{
protected:
    explicit RootWalk(const QList<QPair<QString, QString>> &edits) : SamplePortalCopy(edits), ShellTest(portalFolder()) {}

    // A second run, as a user sees it: the root built from the stored columns, then rebuilt when
    // the start-up has answered.
    void start()
    {
        launch();
        stop();
        launch();
        for (SplashView *splash : window().findChildren<SplashView *>())
            splash->dismiss();
        settle();
    }
    pf::Window &window() { return *delegate->window(); }
    void settle()
    {
        uitest::settle();
        processEventsFor(20);
        uitest::settle();
    }
    void tap(pf::View *view)
    {
        ASSERT_NE(view, nullptr);
        uitest::Finger(window()).tap(view->convertRectTo(view->bounds(), nullptr).center());
        settle();
    }
    // The screen the user sees: the top of the topmost presentation, down through stacks and tabs.
    pf::ViewController *shownScreen()
    {
        pf::ViewController *shown = window().rootViewController();
        while (shown) {
            if (pf::ViewController *presented = shown->presentedViewController())
                shown = presented;
            else if (auto *stack = qobject_cast<pf::NavigationController *>(shown); stack && stack->topViewController())
                shown = stack->topViewController();
            else if (auto *tabs = qobject_cast<JVTabBarController *>(shown); tabs && tabs->selectedViewController())
                shown = tabs->selectedViewController();
            else
                break;
        }
        return shown;
    }
    QString toast()
    {
        auto *label = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label && label->isVisible() ? label->text() : QString();
    }
    // A column for signed-in users asks an anonymous user to sign in first; the walk declines.
    bool declinedSignInQuestion()
    {
        if (!window().findChild<pf::AlertView *>())
            return false;
        pf::OverlayDialog::dismissAllAsCancelled();
        settle();
        return true;
    }

    void clearToast()
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        settle();
    }
    // The left button of the shown screen's bar; null when it has none the user can see.
    pf::Button *leftBarButton()
    {
        pf::ViewController *shown = shownScreen();
        if (!shown || !shown->isViewLoaded())
            return nullptr;
        for (JVNavigationBar *bar : shown->view()->findChildren<JVNavigationBar *>()) {
            pf::Button *left = bar->leftButton();
            if (bar->isVisible() && left && left->isVisible())
                return left;
        }
        return nullptr;
    }
    // Signs in as the login form does, without the form.
    void signIn(const QString &userName)
    {
        bool done = false;
        JurvanSDLibrary::loginWithUserName(userName, QStringLiteral("yunxi123"),
                                           [&done](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                               JurvanSDLibrary::setUser(JurvanUser::fromDictionary(reply[QStringLiteral("user")]),
                                                                        reply[QStringLiteral("token")].toString());
                                               done = true;
                                           });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
        settle();
    }
    // The row of a table whose cell shows the text, scrolled into sight.
    template <typename Cell>
    Cell *rowShowing(pf::TableView *table, const QString &text)
    {
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int index = 0; index < table->numberOfRowsInSection(section); ++index) {
                const pf::IndexPath path(section, index);
                table->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
                settle();
                auto *cell = qobject_cast<Cell *>(table->cellForRowAtIndexPath(path));
                if (cell && uitest::visibleTexts(cell).contains(text))
                    return cell;
            }
        }
        return nullptr;
    }
    // What a tap opened, left again by the left button of its bar; the screen below shows again.
    void leaveOpenedScreen(pf::ViewController *below, const QString &what)
    {
        SCOPED_TRACE(what.toStdString());
        pf::ViewController *opened = shownScreen();
        ASSERT_NE(opened, below);
        const std::string className = opened->metaObject()->className();
        pf::Button *left = leftBarButton();
        ASSERT_NE(left, nullptr) << className << " has no way back";
        tap(left);
        EXPECT_TRUE(waitUntil([&] {
            settle();
            return shownScreen() == below;
        })) << className << " stays after its left button";
        // The screen below slides back in after the stack has changed; taps wait until it is in place.
        EXPECT_TRUE(uitest::waitForRest(&window()));
    }
};

class DrawerRootWalk : public RootWalk
{
protected:
    DrawerRootWalk() : RootWalk({{kHnav, QStringLiteral("\"hnav\": \"0\"")}}) {}

    ViewController *drawer() { return qobject_cast<ViewController *>(shownScreen()); }
    void openDrawer()
    {
        if (!drawer()->centerViewMovedRight())
            tap(drawer()->navigationBar()->leftButton());
        // The drawer takes no row taps while it slides, however long a loaded machine makes it.
        ASSERT_TRUE(waitUntil([this] { return !drawer()->isCenterViewAnimating(); }));
        ASSERT_TRUE(drawer()->centerViewMovedRight());
    }
    pf::TableViewCell *row(int index)
    {
        pf::TableView *table = drawer()->columnView()->tableView();
        const pf::IndexPath path(0, index);
        table->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
        settle();
        return table->cellForRowAtIndexPath(path);
    }
};

} // namespace

// The rebuilt drawer root (the start-up replaces the first one) takes taps on every row, the user
// line and the settings button, round after round: each opens its screen, which its bar's left
// button leaves, shows the column's feed in the centre under the column's name, or says that it
// is not there yet.
TEST_F(DrawerRootWalk, EveryRowOpensSomethingThatCanBeLeftRoundAfterRound)
{
    start();
    ASSERT_NE(drawer(), nullptr);
    const int rows = drawer()->columnView()->tableView()->numberOfRowsInSection(0);
    ASSERT_GE(rows, 8);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        for (int index = 0; index < rows; ++index) {
            openDrawer();
            const auto clip = drawer()->columnView()->columnAt(index);
            ASSERT_TRUE(clip);
            SCOPED_TRACE(clip->name.toStdString());
            pf::ViewController *home = shownScreen();
            clearToast();
            tap(row(index));
            if (shownScreen() != home) {
                leaveOpenedScreen(home, clip->name);
            } else if (declinedSignInQuestion()) {
                continue;
            } else if (!toast().isEmpty()) {
                EXPECT_EQ(toast(), FramePresenter::kUnavailableText);
                clearToast();
            } else {
                ASSERT_TRUE(waitUntil([this] { return !drawer()->isCenterViewAnimating(); }));
                EXPECT_FALSE(drawer()->centerViewMovedRight()) << "a feed column shows in the centre";
                EXPECT_TRUE(uitest::visibleTexts(drawer()->navigationBar()).contains(clip->name))
                    << uitest::visibleTexts(drawer()->navigationBar()).join(u'|').toStdString();
            }
        }
        openDrawer();
        pf::ViewController *home = shownScreen();
        tap(drawer()->columnView()->userNameLabel());
        leaveOpenedScreen(home, QStringLiteral("点击登录"));
        openDrawer();
        tap(drawer()->columnView()->settingsButton());
        leaveOpenedScreen(home, QStringLiteral("设置"));
    }
}

// A drag from the left edge opens the rebuilt root's drawer: its pan belongs to the drawer shown,
// not to the one the start-up replaced.
TEST_F(DrawerRootWalk, TheRebuiltDrawerOpensByADrag)
{
    start();
    ASSERT_NE(drawer(), nullptr);
    uitest::Finger finger(window());
    finger.down(QPointF(20, 300));
    finger.dragBy(QPointF(200, 0), 10);
    finger.up();
    settle();
    EXPECT_TRUE(drawer()->centerViewMovedRight());
}

namespace {

class TabRootWalk : public RootWalk
{
protected:
    TabRootWalk() : RootWalk({}) {}
};

class TileRootWalk : public RootWalk
{
protected:
    TileRootWalk() : RootWalk({{kNavi, QStringLiteral("\"navi\": \"1\"")}}) {}

    // A drag from the left edge across most of the screen. The press is held still in manual
    // time, so that a slow machine cannot turn it into a long press on the row under the finger.
    void swipeBack()
    {
        uitest::Finger finger(window());
        pf::Timer::setManualTime(true);
        finger.down(QPointF(5, 300));
        finger.moveTo(QPointF(27, 300));
        pf::Timer::setManualTime(false);
        finger.dragBy(QPointF(198, 0), 9);
        finger.up();
        settle();
    }
};

} // namespace

// Every row of the More tab opens a screen with a bar whose left button leaves it, or says that
// its screen is not there yet; feed columns show under a bar of their own.
TEST_F(TabRootWalk, EveryMoreRowOpensAScreenThatCanBeLeft)
{
    start();
    auto *more = window().findChild<MoreTabViewController *>();
    ASSERT_NE(more, nullptr);
    tap(more->tab());
    ASSERT_EQ(shownScreen(), more);
    pf::TableView *table = more->tableView();
    int opened = 0;
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int index = 0; index < table->numberOfRowsInSection(section); ++index) {
            const pf::IndexPath path(section, index);
            table->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
            settle();
            auto *cell = qobject_cast<MoreTabCell *>(table->cellForRowAtIndexPath(path));
            ASSERT_NE(cell, nullptr);
            const QString name = cell->titleLabel()->text();
            SCOPED_TRACE(name.toStdString());
            clearToast();
            tap(cell);
            if (shownScreen() != more) {
                ++opened;
                leaveOpenedScreen(more, name);
            } else if (!declinedSignInQuestion()) {
                EXPECT_EQ(toast(), FramePresenter::kUnavailableText) << "a row that does nothing";
                clearToast();
            }
        }
    }
    EXPECT_GE(opened, 4);
}

// Every tile opens a screen pushed with a back button and the swipe from the edge; a tile whose
// screen is not there yet says so.
TEST_F(TileRootWalk, EveryTileOpensAScreenThatCanBeLeftByItsBarOrAnEdgeSwipe)
{
    start();
    auto *grid = qobject_cast<RectangleViewController *>(shownScreen());
    ASSERT_NE(grid, nullptr);
    int opened = 0;
    for (int page = 0; page < grid->pagingGridViewNumberOfPages(grid->gridView()); ++page) {
        for (int item = 0; item < grid->pagingGridViewNumberOfItems(grid->gridView(), page); ++item) {
            const pf::IndexPath path(page, item);
            grid->gridView()->setCurrentPageIndex(page);
            settle();
            const auto clip = grid->columnAtIndexPath(path);
            ASSERT_TRUE(clip);
            SCOPED_TRACE(clip->name.toStdString());
            clearToast();
            tap(grid->gridView()->itemAtIndexPath(path));
            if (shownScreen() == grid) {
                if (!declinedSignInQuestion()) {
                    EXPECT_EQ(toast(), FramePresenter::kUnavailableText) << "a tile that does nothing";
                }
                clearToast();
                continue;
            }
            ++opened;
            // The frame's screens (JVBaseViewController) also leave by the swipe from the edge.
            const bool swipes = qobject_cast<JVBaseViewController *>(shownScreen()) != nullptr;
            EXPECT_NE(grid->navigationController()->topViewController(), grid) << "pushed";
            leaveOpenedScreen(grid, clip->name);
            if (!swipes)
                continue;
            tap(grid->gridView()->itemAtIndexPath(path));
            ASSERT_NE(shownScreen(), grid);
            swipeBack();
            EXPECT_TRUE(waitUntil([&] {
                settle();
                return shownScreen() == grid;
            })) << "the swipe from the edge leaves it";
        }
    }
    EXPECT_GE(opened, 4);
}

// The sample portal's "我的" in the More tab leads a signed-in user to the home, and the home to
// the profile editor (which offers "退出登录") and to the drafts box; each is left by its bar.
TEST_F(TabRootWalk, TheMoreTabLeadsASignedInUserHomeToTheProfileEditorAndTheDraftsBox)
{
    start();
    signIn(QStringLiteral("aming"));
    auto *more = window().findChild<MoreTabViewController *>();
    ASSERT_NE(more, nullptr);
    tap(more->tab());
    auto *mine = rowShowing<MoreTabCell>(more->tableView(), QStringLiteral("我的"));
    ASSERT_NE(mine, nullptr) << "the More tab lists the user's home";
    tap(mine);
    auto *home = qobject_cast<UserHomeViewController *>(shownScreen());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->navigationBar()->title(), JurvanSDLibrary::getCurrentUser()->userName);

    tap(home->headerView());
    auto *editor = qobject_cast<JurvanUserInfoViewController *>(shownScreen());
    ASSERT_NE(editor, nullptr) << "the header opens the profile editor";
    ASSERT_NE(editor->logoutButton(), nullptr);
    EXPECT_EQ(editor->logoutButton()->currentTitle(), JurvanUserInfoViewController::LogoutText);
    leaveOpenedScreen(home, QStringLiteral("profile editor"));

    tap(rowShowing<pf::TableViewCell>(home->tableView(), UserHomeViewController::DraftsRowText));
    EXPECT_NE(qobject_cast<DraftViewController *>(shownScreen()), nullptr) << "the drafts box opens";
    leaveOpenedScreen(home, UserHomeViewController::DraftsRowText);
    leaveOpenedScreen(more, QStringLiteral("我的"));
}

// The grid's "我的" tile opens the signed-in user's own home, whose header leads to the profile
// editor.
TEST_F(TileRootWalk, TheUserHomeTileShowsTheSignedInUser)
{
    start();
    signIn(QStringLiteral("aming"));
    auto *grid = qobject_cast<RectangleViewController *>(shownScreen());
    ASSERT_NE(grid, nullptr);
    std::optional<pf::IndexPath> mine;
    for (int page = 0; page < grid->pagingGridViewNumberOfPages(grid->gridView()); ++page)
        for (int item = 0; item < grid->pagingGridViewNumberOfItems(grid->gridView(), page); ++item)
            if (grid->columnAtIndexPath(pf::IndexPath(page, item))->name == QStringLiteral("我的"))
                mine = pf::IndexPath(page, item);
    ASSERT_TRUE(mine);
    grid->gridView()->setCurrentPageIndex(mine->section());
    settle();
    tap(grid->gridView()->itemAtIndexPath(*mine));
    auto *home = qobject_cast<UserHomeViewController *>(shownScreen());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->navigationBar()->title(), JurvanSDLibrary::getCurrentUser()->userName);
    tap(home->headerView());
    EXPECT_NE(qobject_cast<JurvanUserInfoViewController *>(shownScreen()), nullptr) << "the header opens the profile editor";
    leaveOpenedScreen(home, QStringLiteral("profile editor"));
    leaveOpenedScreen(grid, QStringLiteral("我的"));
}
