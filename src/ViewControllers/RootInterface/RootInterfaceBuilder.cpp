/*
 * Builds the root screen from the manager's navigation style. Both tab-bar styles go through
 * tabBarRoot, which fills a tab controller with navigation stacks; other styles get a single
 * screen. For the tabs, tabForColumn turns a column into a scanner, a login transition, a feed
 * container or a screen made by class name, marks it as a tab and wraps it in a stack. A column
 * that cannot be built yields nullptr and is dropped. The columns come from the shared
 * JurvanAppStatus, so it must be filled before the tabs are built.
 */
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppInfoManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Utilities/UtilHelper.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Status/JurvanCardLoadingView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Feed/FeedColumnContainer.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVSDFeedCellView.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"
#include "ViewControllers/RectangleNavigation/RectangleViewController.h"
#include "ViewControllers/TabBarNavigation/JurvanSDTabBarViewController.h"
#include "ViewControllers/TabBarNavigation/LoginTransitionViewController.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"

namespace {

// Column types whose tab opens through LoginTransitionViewController; the numbers are matched
// against the clip's typeValue.
enum ColumnType : qint32 { Conversations = 6, Post = 10, UserHome = 14, PostWithClip = 15, ShopCreation = 17 };

const QString kScannerClass = QStringLiteral("CodeScannerViewController");
const QString kCommercialStreetClass = QStringLiteral("CommercialStreetColumnViewController");
const QString kFeedsClass = QStringLiteral("FeedsViewController");

bool isGated(const JurvanClip &clip)
{
    const qint32 type = clip.typeValue();
    return type == Conversations || type == Post || type == UserHome || type == PostWithClip || type == ShopCreation;
}

// A scanner in a tab shows its results on its own stack and stays open after a scan.
std::unique_ptr<pf::ViewController> scannerTab(const JurvanClip &clip, const JurvanAppInfoManager &manager)
{
    auto scanner = ScreenByName::make(kScannerClass);
    if (!scanner)
        return nullptr;
    scanner->setTitle(clip.name);
    ScreenByName::set(scanner.get(), "prefixDomain", manager.barURL());
    ScreenByName::set(scanner.get(), "autoDismiss", false);
    auto stack = std::make_unique<JurvanNavigationController>(scanner.release());
    // Possible only once the stack exists, since the scanner has to point at it. release() has
    // emptied the scanner variable, so the screen is reached as the stack's first controller.
    ScreenByName::set(stack->viewControllers().first(), "resultNavigationController",
                      QVariant::fromValue<QObject *>(stack.get()));
    return stack;
}

std::unique_ptr<pf::ViewController> tabScreen(const std::shared_ptr<JurvanClip> &clip)
{
    const QString name = clip->viewControllerName();
    // Tested before any class name, so a gated type gets the login transition even if its name
    // matches one of the special cases below.
    if (isGated(*clip)) {
        // The transition screen receives only a name, so a class missing from the registry is
        // caught here and its column gets no tab.
        if (!ViewControllerRegistry::containsClass(name))
            return nullptr;
        return std::make_unique<LoginTransitionViewController>(name);
    }
    // A feed tab shows its own column under a bar of its own, with nothing to go back to.
    if (name == kFeedsClass)
        return FeedColumnContainer::make(clip, JVNavigationBar::None);
    auto screen = ScreenByName::make(name);
    if (screen && name == kCommercialStreetClass) {
        // As a tab this screen keeps the bottom bar visible and shows no left button in its own
        // bar.
        screen->setHidesBottomBarWhenPushed(false);
        ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::None);
    }
    return screen;
}

// Affects only screens derived from JVSDTabbedViewController; for others the cast gives null and
// they stay as they are.
void markAsTab(pf::ViewController *screen, const std::shared_ptr<JurvanClip> &clip)
{
    if (auto *tabbed = qobject_cast<JVSDTabbedViewController *>(screen)) {
        tabbed->setTabClip(clip);
        tabbed->setShowAsTabbedView(true);
    }
}

std::unique_ptr<pf::ViewController> moreTab()
{
    auto more = std::make_unique<MoreTabViewController>();
    more->setColumns(JurvanAppStatus::sharedInstance().userTabMoreColumns);
    more->setTitle(QStringLiteral("更多"));
    more->setShowAsTabbedView(true);
    return std::make_unique<JurvanNavigationController>(more.release());
}

// Gives up ownership of every controller: the returned raw pointers must go straight to an owner,
// here the root's setViewControllers.
QList<pf::ViewController *> released(RootInterfaceBuilder::ControllerList controllers)
{
    QList<pf::ViewController *> list;
    for (auto &controller : controllers)
        list.append(controller.release());
    return list;
}

template <class Root>
std::unique_ptr<pf::ViewController> tabBarRoot(const QString &tabClass, const JurvanAppInfoManager &manager)
{
    // Set ahead of creating the root and its tabs, so the chosen class is already in force when
    // they are built.
    UIViewControllerJVTabBarController::setTabClass(tabClass);
    auto root = std::make_unique<Root>(Root::kDefaultTabBarHeight);
    root->setViewControllers(released(RootInterfaceBuilder::tabbedViewControllersForManager(manager)));
    // The services get a plain pointer, while ownership leaves through the return value.
    JurvanAppDelegateServices::current()->setRootTabBarController(root.get());
    return root;
}

} // namespace

void RootInterfaceBuilder::prefetchFirstScreenPictures()
{
    JurvanSegmentedView::prefetchShadows();
    JVFeedsSlideView::prefetchShadow();
    JVSDFeedCellView::prefetchMasks();
    JurvanCardLoadingView::prefetchCard();
}

std::unique_ptr<pf::ViewController> RootInterfaceBuilder::rootViewControllerForManager(const JurvanAppInfoManager &manager)
{
    switch (manager.naviStyle()) {
    case TabBar:
        return tabBarRoot<JurvanSDTabBarViewController>(UIViewControllerJVTabBarController::JurvanSDTabClass, manager);
    case UnderlineTabBar:
        return tabBarRoot<JurvanNewTabBarViewController>(UIViewControllerJVTabBarController::UnderlineStyleTabClass,
                                                         manager);
    default:
        break;
    }
    // Clears the tab controller recorded by an earlier build, so that after a change from a tab
    // style to this one the services do not keep pointing at the old root.
    JurvanAppDelegateServices::current()->setRootTabBarController(nullptr);
    std::unique_ptr<pf::ViewController> root;
    if (manager.naviStyle() == TileGrid || manager.naviStyle() == TileGridWide)
        root = std::make_unique<RectangleViewController>();
    else
        root = std::make_unique<ViewController>();
    root->setTitle(UtilHelper::currentAppSoftName());
    return root;
}

// Returns nullptr when the column cannot become a tab, which callers take as a sign to skip it.
// Otherwise the result is a navigation stack whose first screen carries the clip.
std::unique_ptr<pf::ViewController> RootInterfaceBuilder::tabForColumn(const std::shared_ptr<JurvanClip> &clip,
                                                                       const JurvanAppInfoManager &manager)
{
    if (!clip || clip->viewControllerName().isNull())
        return nullptr;
    // Handled apart because scannerTab already returns a stack, which must not be wrapped a second
    // time. This also comes before the login check in tabScreen, so a scanner column is never
    // gated.
    if (clip->viewControllerName() == kScannerClass) {
        auto stack = scannerTab(*clip, manager);
        if (stack)
            markAsTab(qobject_cast<pf::NavigationController *>(stack.get())->viewControllers().first(), clip);
        return stack;
    }
    auto screen = tabScreen(clip);
    if (!screen)
        return nullptr;
    // Marked before release(), after which the pointer held here is null.
    markAsTab(screen.get(), clip);
    return std::make_unique<JurvanNavigationController>(screen.release());
}

RootInterfaceBuilder::ControllerList RootInterfaceBuilder::tabbedViewControllersForManager(const JurvanAppInfoManager &manager)
{
    ControllerList tabs;
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    // Tabs keep the order of the columns and a failed one leaves no gap: of five columns with one
    // unknown class, four become tabs.
    for (const auto &clip : status.userTabColumns) {
        if (auto tab = tabForColumn(clip, manager))
            tabs.push_back(std::move(tab));
    }
    // The extra tab goes last and appears only when there are further columns; the underline style
    // gets none, whatever the list holds.
    if (manager.naviStyle() != UnderlineTabBar && !status.userTabMoreColumns.isEmpty())
        tabs.push_back(moreTab());
    return tabs;
}
