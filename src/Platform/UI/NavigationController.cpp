#include "Platform/UI/NavigationController.h"

#include "Platform/UI/NavigationControllerDelegate.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"

#include <QTimer>

namespace pf {

namespace {
// The screen underneath moves a third of the way, as on the phone.
constexpr qreal kUnderlapFraction = 0.3;
} // namespace

NavigationController::NavigationController(ViewController *rootViewController, QObject *parent)
    : ViewController(parent)
{
    if (rootViewController)
        setViewControllers({rootViewController}, false);
}

ViewController *NavigationController::visibleViewController() const
{
    ViewController *top = topViewController();
    return top && top->presentedViewController() ? top->presentedViewController() : top;
}

void NavigationController::loadView()
{
    setView(new View(Screen::main().bounds()));
    if (ViewController *top = topViewController()) {
        placeInContainer(top, nullptr);
        m_shown = top;
    }
}

void NavigationController::pushViewController(ViewController *controller, bool animated,
                                              const Completion &completion)
{
    if (!controller || m_stack.contains(controller) || controller->parentViewController()
        || controller->presentingViewController()) {
        qWarning("pf::NavigationController: cannot push a controller that is already shown");
        return;
    }
    replaceStack(m_stack + QList<ViewController *>{controller}, Direction::Forward, animated, completion);
}

ViewController *NavigationController::popViewController(bool animated, const Completion &completion)
{
    if (m_stack.size() < 2)
        return nullptr;
    ViewController *popped = m_stack.last();
    replaceStack(m_stack.mid(0, m_stack.size() - 1), Direction::Backward, animated, completion);
    return popped;
}

QList<ViewController *> NavigationController::popToRootViewController(bool animated,
                                                                       const Completion &completion)
{
    if (m_stack.isEmpty())
        return {};
    return popToViewController(m_stack.first(), animated, completion);
}

QList<ViewController *> NavigationController::popToViewController(ViewController *controller,
                                                                  bool animated,
                                                                  const Completion &completion)
{
    const qsizetype index = m_stack.indexOf(controller);
    if (index < 0 || index == m_stack.size() - 1)
        return {};
    const QList<ViewController *> popped = m_stack.mid(index + 1);
    replaceStack(m_stack.mid(0, index + 1), Direction::Backward, animated, completion);
    return popped;
}

void NavigationController::setViewControllers(const QList<ViewController *> &controllers,
                                              bool animated, const Completion &completion)
{
    QList<ViewController *> stack;
    for (ViewController *controller : controllers) {
        if (controller && !stack.contains(controller))
            stack.append(controller);
    }
    const bool topWasThere = !stack.isEmpty() && m_stack.contains(stack.last());
    replaceStack(stack, topWasThere ? Direction::Backward : Direction::Forward, animated, completion);
}

// The stack changes at once; the view transition follows, after any that is still running.
void NavigationController::replaceStack(const QList<ViewController *> &stack, Direction direction,
                                        bool animated, const Completion &completion)
{
    for (ViewController *old : std::as_const(m_stack)) {
        if (!stack.contains(old))
            m_leaving.append(old);
    }
    m_stack = stack;
    for (ViewController *controller : stack) {
        adoptChild(controller);
        m_leaving.removeAll(controller);
    }
    if (m_transitioning) {
        m_queued.append([this, direction, animated, completion] { showTop(direction, animated, completion); });
        return;
    }
    showTop(direction, animated, completion);
}

void NavigationController::showTop(Direction direction, bool animated, const Completion &completion)
{
    ViewController *to = topViewController();
    ViewController *from = m_shown;
    if (!isViewLoaded() || from == to) {
        m_shown = to;
        releaseLeaving();
        if (completion)
            QTimer::singleShot(0, this, completion);
        return;
    }
    transition(from, to, direction, animated, completion);
}

void NavigationController::placeInContainer(ViewController *controller, ViewController *above)
{
    View *container = view();
    View *childView = controller->view();
    childView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    childView->setFrame(container->bounds());
    View *aboveView = above ? above->viewIfLoaded() : nullptr;
    if (aboveView && aboveView->superview() == container)
        container->insertSubviewBelow(childView, aboveView);
    else
        container->addSubview(childView);
}

void NavigationController::transition(ViewController *from, ViewController *to,
                                      Direction direction, bool animated,
                                      const Completion &completion)
{
    m_transitioning = true;
    const bool backward = direction == Direction::Backward;
    if (to)
        placeInContainer(to, backward ? from : nullptr);
    if (isOnScreen()) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }
    if (m_delegate && to)
        m_delegate->navigationControllerWillShowViewController(this, to, animated);
    View *fromView = from ? from->viewIfLoaded() : nullptr;
    View *toView = to ? to->viewIfLoaded() : nullptr;
    if (!animated || !fromView || !toView) {
        finishTransition(from, to, animated, completion);
        return;
    }
    const QRectF bounds = view()->bounds();
    const qreal width = bounds.width();
    const QRectF toStart = bounds.translated(backward ? -width * kUnderlapFraction : width, 0);
    const QRectF fromEnd = bounds.translated(backward ? width : -width * kUnderlapFraction, 0);
    toView->setFrame(toStart);
    QPointer<ViewController> guardFrom(from), guardTo(to);
    QPointer<NavigationController> self(this);
    ViewAnimation::animate(
        kTransitionDuration, 0, ViewAnimation::CurveEaseOut,
        [fromView, toView, bounds, fromEnd] {
            toView->setFrame(bounds);
            fromView->setFrame(fromEnd);
        },
        [self, guardFrom, guardTo, animated, completion](bool) {
            if (self)
                self->finishTransition(guardFrom, guardTo, animated, completion);
        });
}

void NavigationController::finishTransition(ViewController *from, ViewController *to,
                                            bool animated, const Completion &completion)
{
    if (View *fromView = from ? from->viewIfLoaded() : nullptr; fromView && from != to) {
        // When the stack came back to "from" during the slide, the queued transition shows it
        // again; taking its view out meanwhile would end editing inside it.
        if (from != topViewController())
            fromView->removeFromSuperview();
        fromView->setFrame(view()->bounds());
    }
    if (from)
        from->endAppearanceTransition();
    if (to)
        to->endAppearanceTransition();
    m_shown = to;
    releaseLeaving();
    if (m_delegate && to)
        m_delegate->navigationControllerDidShowViewController(this, to, animated);
    m_transitioning = false;
    if (completion)
        QTimer::singleShot(0, this, completion);
    if (!m_queued.isEmpty())
        m_queued.takeFirst()();
}

void NavigationController::releaseLeaving()
{
    const QList<QPointer<ViewController>> leaving = m_leaving;
    m_leaving.clear();
    for (const QPointer<ViewController> &controller : leaving) {
        if (controller && !m_stack.contains(controller) && controller != m_shown)
            disownChild(controller);
        else if (controller && !m_stack.contains(controller))
            m_leaving.append(controller);
    }
}

} // namespace pf
