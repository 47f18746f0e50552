#pragma once

#include "Platform/UI/ViewController.h"

#include <QList>
#include <functional>

namespace pf {

class NavigationControllerDelegate;

// A stack of screens of which only the top one is in the container view. Pushing slides the new
// screen in from the right over the old one; popping slides it back out. Changes asked for while
// a transition runs wait for it to end. It draws no bar of its own: screens bring theirs.
class NavigationController : public ViewController
{
    Q_OBJECT

public:
    explicit NavigationController(ViewController *rootViewController = nullptr, QObject *parent = nullptr);

    static constexpr double kTransitionDuration = 0.35;

    QList<ViewController *> viewControllers() const { return m_stack; }
    ViewController *topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    // The top one, or what it presented.
    ViewController *visibleViewController() const;

    // Virtual so that an application's navigation controller can play its own transitions.
    virtual void pushViewController(ViewController *controller, bool animated, const Completion &completion = {});
    // The popped controllers stay valid until the next event-loop turn.
    virtual ViewController *popViewController(bool animated, const Completion &completion = {});
    virtual QList<ViewController *> popToRootViewController(bool animated, const Completion &completion = {});
    QList<ViewController *> popToViewController(ViewController *controller, bool animated,
                                                const Completion &completion = {});
    void setViewControllers(const QList<ViewController *> &controllers, bool animated,
                            const Completion &completion = {});

    NavigationControllerDelegate *delegate() const { return m_delegate; }
    void setDelegate(NavigationControllerDelegate *delegate) { m_delegate = delegate; }
    bool isTransitioning() const { return m_transitioning; }

protected:
    void loadView() override;

private:
    enum class Direction { Forward, Backward, None };

    void replaceStack(const QList<ViewController *> &stack, Direction direction, bool animated,
                      const Completion &completion);
    void showTop(Direction direction, bool animated, const Completion &completion);
    void transition(ViewController *from, ViewController *to, Direction direction, bool animated,
                    const Completion &completion);
    void finishTransition(ViewController *from, ViewController *to, bool animated,
                          const Completion &completion);
    void placeInContainer(ViewController *controller, ViewController *above);
    void releaseLeaving();

    QList<ViewController *> m_stack;
    QPointer<ViewController> m_shown; // whose view is in the container
    QList<QPointer<ViewController>> m_leaving;
    NavigationControllerDelegate *m_delegate = nullptr;
    bool m_transitioning = false;
    QList<std::function<void()>> m_queued;
};

} // namespace pf
