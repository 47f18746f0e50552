#pragma once

#include "UIUtils/JVSDUtilitiesToast.h"

#include <QString>

#include <memory>

namespace pf {
class NavigationController;
class ViewController;
} // namespace pf

// How the frame's containers open the screens of their columns: modally, as the root of a new
// JurvanNavigationController presented by the application's root stack, or pushed on that stack.
// Without a root stack the screen is presented from (or pushed on the stack of) the asking
// controller. A null screen (one nobody registered yet) shows kUnavailableText in a toast, so a
// tap never seems to do nothing.
class FramePresenter
{
public:
    static inline const QString kUnavailableText = JVSDUtilitiesToast::kUnavailableText;

    FramePresenter() = delete;

    static pf::NavigationController *rootStack(pf::ViewController *asking);
    // The controller or a container of it was presented (the phone's presentingViewController).
    static bool isPresented(const pf::ViewController *controller);
    // Leaves a screen as its close or back button does: popped when a screen lies below it on its
    // stack, else dismissed when it (or its stack) was presented.
    static void leave(pf::ViewController *screen, bool animated = true);
    // The toast for a screen that is not in the application yet, over the asking screen's window.
    static void sayUnavailable(pf::ViewController *asking);
    static void presentModally(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking);
    static void pushOnRootStack(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking);
    // Pushes the screen, animated, on the asking screen's own stack; nothing happens without a screen
    // or a stack (an unregistered screen has been logged already).
    static void push(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking, bool hidesBottomBar = true);
    // Sets the stack of `below` at once (animated) to the screens up to `below` with the screen on
    // top, so that going back from it leads to `below` and never to what stood above it; the whole
    // stack stays when `below` is not on it. Nothing happens without a screen, `below` or a stack.
    static void stackAbove(std::unique_ptr<pf::ViewController> screen, pf::ViewController *below);
};
