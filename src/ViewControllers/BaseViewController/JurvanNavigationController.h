#pragma once

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"

#include <QList>

#include <functional>

// The application's navigation controller, for the root stack and for every modally presented
// stack. It draws no bar (screens bring their own JVNavigationBar) and has no swipe of its own:
// the swipe-back of JVBaseViewController is the only one.
//
// - An animated pop slides the top screen off to the right over 0.3 s while the previous screen,
//   behind it at scale 0.98 under a black overlay of alpha 0.5 (tag 5002), comes back to full
//   size; the stack changes when the slide ends.
// - A screen that hides the bottom bar, pushed from a screen shown by a tab bar controller that
//   stands in a navigation controller, is pushed on that outer stack instead, covering the tabs.
// - Portrait only, unless the top screen is a movie player, an album page or an image article.
class JurvanNavigationController : public pf::NavigationController
{
    Q_OBJECT

public:
    static constexpr double kPopDuration = 0.3;
    static constexpr qreal kPreviousViewScale = 0.98;
    static constexpr qreal kOverlayAlpha = 0.5;
    static constexpr int kPopOverlayTag = 5002;

    explicit JurvanNavigationController(pf::ViewController *rootViewController = nullptr, QObject *parent = nullptr);

    // The completion runs only after an animated push onto a non-empty stack, once the slide
    // ended; a redirected or unanimated push runs none.
    void pushViewController(pf::ViewController *controller, bool animated, const Completion &completion = {}) override;
    // Answers the leaving screen at once; an animated pop changes the stack after the slide.
    pf::ViewController *popViewController(bool animated, const Completion &completion = {}) override;
    // Animated: the screens between go at once, the top one leaves with the pop slide.
    QList<pf::ViewController *> popToRootViewController(bool animated, const Completion &completion = {}) override;
    // Takes away a screen presented over this stack with the pop slide instead of the slide down.
    void dismissModalViewControllerLikePop(pf::ViewController *controller);

    Qt::ScreenOrientations supportedInterfaceOrientations() const override;

private:
    pf::NavigationController *outerStackFor(pf::ViewController *pushed) const;
    void slideOff(pf::View *top, pf::View *previous, const std::function<void()> &finish);

    bool m_popSliding = false;
    QList<std::function<void()>> m_waitingForSlide;
};
