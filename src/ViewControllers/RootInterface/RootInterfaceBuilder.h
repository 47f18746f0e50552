#pragma once

#include <memory>
#include <vector>

namespace pf {
class ViewController;
} // namespace pf

class JurvanAppInfoManager;
class JurvanClip;

// The root interface of the application by its navigation style, which the application shell
// puts at the bottom of its root stack after each start-up:
//
// | style | root |
// |---|---|
// | 0 (and any unknown style) | the left-drawer home `ViewController`, titled with the app's name |
// | 1, 2 | the tile grid `RectangleViewController`, titled with the app's name |
// | 3 | `JurvanSDTabBarViewController` (default tab buttons) with the column tabs |
// | 4 | `JurvanNewTabBarViewController` (underline tab buttons) with the column tabs |
//
// The tab-bar roots are recorded as the delegate services' rootTabBarController (none for the
// other styles). GUI thread.
class RootInterfaceBuilder
{
public:
    using ControllerList = std::vector<std::unique_ptr<pf::ViewController>>;

    enum NaviStyle { LeftDrawer = 0, TileGrid = 1, TileGridWide = 2, TabBar = 3, UnderlineTabBar = 4 };

    RootInterfaceBuilder() = delete;

    static std::unique_ptr<pf::ViewController> rootViewControllerForManager(const JurvanAppInfoManager &manager);
    // Starts reading the larger pictures the first screen draws, on workers, so that building the
    // root finds them read.
    static void prefetchFirstScreenPictures();

    // One JurvanNavigationController per tab column (userTabColumns) whose screen is registered,
    // in column order, the screen shown as the root of a tab for its column: the user-home,
    // conversation, posting and shop-creation columns behind a login gate; the code scanner with
    // the bar-code prefix and its own stack for results; the commercial street without a left
    // button. Then, except on style 4, the More tab "更多" with userTabMoreColumns, when there
    // are any, as the last tab.
    static ControllerList tabbedViewControllersForManager(const JurvanAppInfoManager &manager);

    // The tab of one column, or null when its screen is not registered.
    static std::unique_ptr<pf::ViewController> tabForColumn(const std::shared_ptr<JurvanClip> &clip,
                                                            const JurvanAppInfoManager &manager);
};
