#pragma once

namespace pf {
class NavigationController;
class ViewController;
} // namespace pf

// Which stack the account flows of a screen use: the screen's own, except in the two tab-bar
// navigation styles (3 and 4) for a screen inside a tab's login gate, whose flows go on the
// application's root stack over the tabs.
class AccountNavigation
{
public:
    AccountNavigation() = delete;

    static bool usesRootStack();
    static pf::NavigationController *stackForFlows(pf::ViewController *screen);
};
