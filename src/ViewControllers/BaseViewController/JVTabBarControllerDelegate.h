#pragma once

namespace pf {
class ViewController;
} // namespace pf

class JVTabBarController;

// Told after every change of selection, and once when the tab bar controller's view has loaded.
class JVTabBarControllerDelegate
{
public:
    virtual ~JVTabBarControllerDelegate() = default;
    virtual void tabBarControllerDidSelectViewController(JVTabBarController *tabBarController,
                                                         pf::ViewController *viewController)
    {
        (void)tabBarController;
        (void)viewController;
    }
};
