#pragma once

namespace pf {
class ViewController;
} // namespace pf

// Modal presentations with the application's own looks. The plain short forms
// (presentViewController(controller, animated), dismissViewController(animated)) are
// pf::ViewController's own. GUI thread.
class UIViewControllerModelViewController
{
public:
    UIViewControllerModelViewController() = delete;

    // Presents the controller as the root of a new JurvanNavigationController, sliding up. When
    // that class is not registered nothing is presented and the controller is released.
    static void presentViewControllerVertical(pf::ViewController *presenter, pf::ViewController *controller,
                                              bool animated);
    // Presents at once, then the new screen slides up while a picture of the presenter's screen
    // tilts back and shrinks behind it, where it stays while the new screen is shown.
    static void presentModalViewControllerWithPushbackAnimation(pf::ViewController *presenter,
                                                                pf::ViewController *controller);
    // The reverse for a screen presented that way: its picture slides down while the
    // presenter's picture comes forward, then the screen is dismissed. A screen presented any
    // other way is left as it is.
    static void dismissViewControllerWithPopfrontAnimation(pf::ViewController *presented);
};
