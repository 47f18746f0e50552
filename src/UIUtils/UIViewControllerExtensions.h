#pragma once

namespace pf {
class ViewController;
} // namespace pf

// The sign-in gate of actions that need a signed-in user (commenting, liking, posting,
// ordering). GUI thread.
class UIViewControllerExtensions
{
public:
    UIViewControllerExtensions() = delete;

    // True when the user may go on: a signed-in user always, a VIP device too when the app's
    // login type is not 0. Otherwise the login prompt is shown from the controller and the
    // answer is false.
    static bool isWeiboBinded(pf::ViewController *controller);
};
