#pragma once

namespace pf {

class NavigationController;
class ViewController;

// Told around every change of the navigation stack's top.
class NavigationControllerDelegate
{
public:
    virtual ~NavigationControllerDelegate() = default;

    virtual void navigationControllerWillShowViewController(NavigationController *navigationController,
                                                            ViewController *viewController, bool animated)
    {
        (void)navigationController;
        (void)viewController;
        (void)animated;
    }
    virtual void navigationControllerDidShowViewController(NavigationController *navigationController,
                                                           ViewController *viewController, bool animated)
    {
        (void)navigationController;
        (void)viewController;
        (void)animated;
    }
};

} // namespace pf
