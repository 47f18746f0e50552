#pragma once

#include <memory>

namespace pf {
class NavigationController;
class ViewController;
} // namespace pf

// How the frame's containers open the screens of their columns: modally, as the root of a new
// JurvanNavigationController presented by the application's root stack, or pushed on that stack.
// Without a root stack the screen is presented from (or pushed on the stack of) the asking
// controller. Nothing happens for a null screen.
class FramePresenter
{
public:
    FramePresenter() = delete;

    static pf::NavigationController *rootStack(pf::ViewController *asking);
    // The controller or a container of it was presented (the phone's presentingViewController).
    static bool isPresented(const pf::ViewController *controller);
    static void presentModally(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking);
    static void pushOnRootStack(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking);
};
