#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(JurvanNavigationController)

namespace {

// Screens that turn with the device: they are not built here, so they are known by class name.
const char *const kRotatingScreens[] = {"MPMoviePlayerViewController", "AlbumBaseViewController",
                                        "ImageArticleDetailViewController"};

QColor overlayColor(qreal alpha)
{
    QColor color(Qt::black);
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

JurvanNavigationController::JurvanNavigationController(pf::ViewController *rootViewController, QObject *parent)
    : pf::NavigationController(rootViewController, parent)
{
}

pf::NavigationController *JurvanNavigationController::outerStackFor(pf::ViewController *pushed) const
{
    pf::ViewController *top = topViewController();
    if (!pushed->hidesBottomBarWhenPushed() || !top)
        return nullptr;
    JVTabBarController *tabBarController = UIViewControllerJVTabBarController::jvTabBarController(top);
    pf::NavigationController *outer = tabBarController ? tabBarController->navigationController() : nullptr;
    return outer != this ? outer : nullptr;
}

void JurvanNavigationController::pushViewController(pf::ViewController *controller, bool animated,
                                                    const Completion &completion)
{
    if (!controller)
        return;
    if (m_popSliding) {
        QPointer<pf::ViewController> guard(controller);
        m_waitingForSlide.append([this, guard, animated, completion] {
            if (guard)
                pushViewController(guard, animated, completion);
        });
        return;
    }
    if (pf::NavigationController *outer = outerStackFor(controller)) {
        outer->pushViewController(controller, animated);
        return;
    }
    const bool runsCompletion = animated && !viewControllers().isEmpty();
    pf::NavigationController::pushViewController(controller, animated, runsCompletion ? completion : Completion());
}

pf::ViewController *JurvanNavigationController::popViewController(bool animated, const Completion &completion)
{
    const QList<pf::ViewController *> stack = viewControllers();
    if (m_popSliding) {
        m_waitingForSlide.append([this, animated, completion] { popViewController(animated, completion); });
        return stack.size() >= 2 ? stack.last() : nullptr;
    }
    pf::View *topView = stack.size() >= 2 ? stack.last()->viewIfLoaded() : nullptr;
    if (!animated || !topView || !topView->superview())
        return pf::NavigationController::popViewController(animated, completion);

    pf::ViewController *top = stack.last();
    pf::ViewController *previous = stack.at(stack.size() - 2);
    pf::FirstResponder::endEditing(topView, true);
    QPointer<pf::ViewController> guardTop(top), guardPrevious(previous);
    slideOff(topView, previous->view(), [this, guardTop, guardPrevious, completion] {
        if (guardTop && guardPrevious && viewControllers().contains(guardTop))
            pf::NavigationController::popToViewController(guardPrevious, false, completion);
    });
    return top;
}

QList<pf::ViewController *> JurvanNavigationController::popToRootViewController(bool animated,
                                                                                const Completion &completion)
{
    const QList<pf::ViewController *> stack = viewControllers();
    if (!animated || stack.size() < 2 || m_popSliding)
        return pf::NavigationController::popToRootViewController(animated, completion);
    setViewControllers({stack.first(), stack.last()}, false);
    popViewController(true, completion);
    return stack.mid(1);
}

// The previous view comes back from behind the top one while the top slides off to the right.
void JurvanNavigationController::slideOff(pf::View *top, pf::View *previous, const std::function<void()> &finish)
{
    m_popSliding = true;
    const QSizeF size = top->frame().size();
    previous->setCenter(QPointF(size.width() / 2, size.height() / 2));
    auto *overlay = new pf::View(previous->bounds());
    overlay->setBackgroundColor(overlayColor(kOverlayAlpha));
    overlay->setTag(kPopOverlayTag);
    previous->addSubview(overlay);
    previous->setTransform(QTransform::fromScale(kPreviousViewScale, kPreviousViewScale));
    top->superview()->insertSubviewBelow(previous, top);

    QPointer<pf::View> guardTop(top), guardPrevious(previous), guardOverlay(overlay);
    const QPointF target = top->center() + QPointF(size.width(), 0);
    pf::ViewAnimation::animate(kPopDuration, [guardTop, guardPrevious, guardOverlay, target] {
        guardOverlay->setBackgroundColor(QColor(Qt::transparent));
        guardPrevious->setTransform(QTransform());
        guardTop->setCenter(target);
    }, [self = QPointer<JurvanNavigationController>(this), guardOverlay, finish](bool) {
        delete guardOverlay.data();
        if (!self)
            return;
        self->m_popSliding = false;
        finish();
        const QList<std::function<void()>> waiting = std::exchange(self->m_waitingForSlide, {});
        for (const auto &next : waiting)
            next();
    });
}

void JurvanNavigationController::dismissModalViewControllerLikePop(pf::ViewController *controller)
{
    pf::View *shown = controller ? controller->viewIfLoaded() : nullptr;
    if (!shown || controller->presentingViewController() != this) {
        if (controller)
            controller->dismissViewController(false);
        return;
    }
    QPointer<pf::ViewController> guard(controller);
    const QPointF target = shown->center() + QPointF(shown->frame().width(), 0);
    pf::ViewAnimation::animate(kPopDuration, [shown, target] { shown->setCenter(target); },
                               [guard](bool) {
                                   if (guard)
                                       guard->dismissViewController(false);
                               });
}

Qt::ScreenOrientations JurvanNavigationController::supportedInterfaceOrientations() const
{
    pf::ViewController *top = topViewController();
    for (const char *className : kRotatingScreens) {
        if (top && top->inherits(className))
            return Qt::PortraitOrientation | Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
    }
    return Qt::PortraitOrientation;
}
