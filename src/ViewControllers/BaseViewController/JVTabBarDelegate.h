#pragma once

class JVTabBar;

// Told when a tab button of the bar is tapped.
class JVTabBarDelegate
{
public:
    virtual ~JVTabBarDelegate() = default;
    virtual void tabBarDidSelectTabAtIndex(JVTabBar *tabBar, int index) = 0;
};
