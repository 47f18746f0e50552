/*
 * Manages a controller's view, its child controllers and its modal presentation, and keeps the
 * appearance calls paired through a four-state value. Showing or hiding begins a transition and
 * ends it later, often after an animation; both halves are passed on to the children. Presentation
 * links the outermost container with the presented controller in both directions, and dismissal
 * undoes those links once the view is gone. Work that outlives a call, such as completions and
 * deletion, goes through timers or guarded pointers, because controllers may be destroyed
 * meanwhile.
 */
#include "Platform/UI/ViewController.h"

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"

#include <QTimer>

namespace pf {

namespace {

constexpr double kPresentationDuration = 0.35;

View *outermostView(View *view)
{
    while (view && view->superview())
        view = view->superview();
    return view;
}

void runLater(QObject *context, const ViewController::Completion &completion)
{
    // The timer is bound to the context, so the completion is dropped if that controller is
    // destroyed first.
    if (completion)
        QTimer::singleShot(0, context, completion);
}

} // namespace

ViewController::ViewController(QObject *parent) : QObject(parent) {}

ViewController::~ViewController()
{
    // Qt deletes owned children after this object's members are gone. Clearing their back-pointers
    // now keeps each child's destructor from reaching into a destroyed m_children.
    for (ViewController *child : std::as_const(m_children))
        child->m_parentController = nullptr;
    if (m_parentController)
        m_parentController->m_children.removeAll(this);
    delete m_view.data();
}

View *ViewController::view()
{
    // The flag stops recursion: a view() call made inside loadView() gets the current pointer,
    // possibly null, and does not load again. It is cleared before viewDidLoad(), which can
    // therefore use view() normally. If the view is destroyed elsewhere, the guarded pointer turns
    // null and the next call loads a new one.
    if (!m_view && !m_loadingView) {
        m_loadingView = true;
        loadView();
        if (!m_view)
            setView(new View(Screen::main().bounds()));
        m_loadingView = false;
        viewDidLoad();
    }
    return m_view;
}

View *ViewController::viewIfLoaded() const
{
    return m_view;
}

void ViewController::loadView()
{
    setView(new View(Screen::main().bounds()));
}

void ViewController::setView(View *view)
{
    m_view = view;
}

void ViewController::setTitle(const QString &title)
{
    m_title = title;
}

QList<ViewController *> ViewController::childViewControllers() const
{
    return m_children;
}

void ViewController::addChildViewController(ViewController *child)
{
    if (!child || child == this || child->m_parentController == this)
        return;
    // The child hears of the move while its old parent is still set.
    // didMoveToParentViewController() is not called from here, unlike on removal.
    child->willMoveToParentViewController(this);
    adoptChild(child);
}

void ViewController::removeFromParentViewController()
{
    if (!m_parentController)
        return;
    // Disowning only schedules the deletion, so this object is still alive for the notification
    // that follows.
    m_parentController->disownChild(this);
    didMoveToParentViewController(nullptr);
}

void ViewController::adoptChild(ViewController *child)
{
    if (child->m_parentController == this)
        return;
    // Leaving the old list first keeps a child in one container at a time. No release is
    // scheduled, as the new parent takes ownership at once.
    if (child->m_parentController)
        child->m_parentController->m_children.removeAll(child);
    child->m_parentController = this;
    child->setParent(this);
    m_children.append(child);
}

void ViewController::disownChild(ViewController *child)
{
    if (!m_children.removeAll(child))
        return;
    child->m_parentController = nullptr;
    releaseLater(child);
}

NavigationController *ViewController::navigationController() const
{
    for (ViewController *c = m_parentController; c; c = c->m_parentController) {
        if (auto *navigation = qobject_cast<NavigationController *>(c))
            return navigation;
    }
    return nullptr;
}

void ViewController::releaseLater(ViewController *controller)
{
    if (!controller)
        return;
    controller->setParent(nullptr);
    // Ownership is checked when the timer fires, not now: a controller adopted or presented in the
    // meantime has a parent again and is kept. With the controller as the timer's context, one
    // deleted earlier never reaches the check.
    QTimer::singleShot(0, controller, [controller] {
        if (!controller->parent() && !controller->m_parentController && !controller->m_presenting)
            controller->deleteLater();
    });
}

ViewController *ViewController::presentationContext()
{
    ViewController *context = this;
    while (context->m_parentController)
        context = context->m_parentController;
    return context;
}

void ViewController::presentViewController(ViewController *controller, bool animated,
                                           const Completion &completion)
{
    // All checks and links use the outermost container, so a child's request is refused while that
    // container already presents something.
    ViewController *presenter = presentationContext();
    if (!controller || controller == presenter || controller->m_presenting
        || controller->m_parentController) {
        qWarning("pf::ViewController: cannot present a controller that is already shown");
        return;
    }
    if (presenter->m_presented) {
        qWarning("pf::ViewController: already presenting a controller");
        return;
    }
    presenter->m_presented = controller;
    controller->m_presenting = presenter;
    controller->setParent(presenter);

    View *host = outermostView(presenter->view());
    const QRectF bounds = host->bounds();
    View *presentedView = controller->view();
    presentedView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // An animated view starts one full height below: in a host 480 high, its top is at 480 and
    // slides to 0.
    presentedView->setFrame(animated ? bounds.translated(0, bounds.height()) : bounds);
    host->addSubview(presentedView);

    // A presenter that is not on screen gets no appearance calls, and neither does the presented
    // controller. The value is captured for finish, so begin and end calls stay paired.
    const bool onScreen = presenter->m_appearance == Appearance::Appeared
        || presenter->m_appearance == Appearance::Appearing;
    if (onScreen) {
        presenter->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    // While this is set, dismissViewController() returns without doing anything, and its
    // completion is not called.
    presenter->m_presentationRunning = true;
    QPointer<ViewController> guardPresenter(presenter);
    QPointer<ViewController> guardPresented(controller);
    auto finish = [guardPresenter, guardPresented, onScreen, completion] {
        if (!guardPresenter || !guardPresented)
            return;
        guardPresenter->m_presentationRunning = false;
        // Covered views are taken out of drawing, as the phone takes them out of the window.
        if (View *covered = guardPresenter->viewIfLoaded(); covered && covered != outermostView(covered))
            covered->setHidden(true);
        if (onScreen) {
            guardPresenter->endAppearanceTransition();
            guardPresented->endAppearanceTransition();
        }
        runLater(guardPresenter, completion);
    };
    if (!animated) {
        finish();
        return;
    }
    // The finished flag is ignored: even a slide that was taken over must end the appearance
    // transitions and clear the running flag.
    ViewAnimation::animate(kPresentationDuration, 0, ViewAnimation::CurveEaseOut,
                           [presentedView, bounds] { presentedView->setFrame(bounds); },
                           [finish](bool) { finish(); });
}

void ViewController::dismissViewController(bool animated, const Completion &completion)
{
    ViewController *presented = nullptr;
    // The nearest level wins, and at each level a presented controller comes before the level's
    // own presentation. If A presents B and B presents C, a call on B dismisses C, and a call on C
    // dismisses C as well.
    for (ViewController *c = this; c && !presented; c = c->m_parentController) {
        if (c->m_presented)
            presented = c->m_presented;
        else if (c->m_presenting)
            presented = c;
    }
    if (!presented || presented->m_presenting->m_presentationRunning)
        return;
    // Whatever the dismissed controller presented itself goes with it, at once.
    if (presented->m_presented)
        presented->dismissViewController(false);

    ViewController *presenter = presented->m_presenting;
    if (View *covered = presenter->viewIfLoaded())
        covered->setHidden(false);
    const bool onScreen = presented->m_appearance == Appearance::Appeared
        || presented->m_appearance == Appearance::Appearing;
    if (onScreen) {
        presented->beginAppearanceTransition(false, animated);
        presenter->beginAppearanceTransition(true, animated);
    }
    // Blocks a second dismissal while the view slides out; finishDismissal() clears it.
    presenter->m_presentationRunning = true;
    if (!animated) {
        finishDismissal(presented, completion);
        return;
    }
    View *presentedView = presented->view();
    const QRectF offscreen = presentedView->frame().translated(0, presentedView->frame().height());
    QPointer<ViewController> guard(presented);
    ViewAnimation::animate(kPresentationDuration, 0, ViewAnimation::CurveEaseIn,
                           [presentedView, offscreen] { presentedView->setFrame(offscreen); },
                           [guard, completion](bool) {
                               if (guard)
                                   finishDismissal(guard, completion);
                           });
}

void ViewController::finishDismissal(ViewController *presented, const Completion &completion)
{
    ViewController *presenter = presented->m_presenting;
    // Disappearing means that dismissal began the transitions, so only then are they ended here.
    const bool onScreen = presented->m_appearance == Appearance::Disappearing;
    if (View *presentedView = presented->viewIfLoaded())
        presentedView->removeFromSuperview();
    if (onScreen) {
        presented->endAppearanceTransition();
        presenter->endAppearanceTransition();
    }
    presenter->m_presented = nullptr;
    presenter->m_presentationRunning = false;
    // This link must be gone before the deferred check in releaseLater() runs, or the controller
    // would count as still presented and be kept.
    presented->m_presenting = nullptr;
    releaseLater(presented);
    runLater(presenter, completion);
}

QList<ViewController *> ViewController::appearanceChildren() const
{
    QList<ViewController *> children;
    for (ViewController *child : m_children) {
        // Asking only for a loaded view keeps an appearance change from loading the views of
        // children not yet shown.
        View *childView = child->viewIfLoaded();
        if (childView && m_view && childView->isDescendantOf(m_view))
            children.append(child);
    }
    return children;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (m_appearance == Appearance::Appeared || m_appearance == Appearance::Appearing)
            return;
        // Loads the view first, so viewDidLoad() precedes viewWillAppear(). The state changes
        // before the hook, which makes isOnScreen() right inside it. A transition may turn round
        // halfway: Appearing can go straight to Disappearing, and viewDidAppear() is then skipped.
        view();
        m_appearance = Appearance::Appearing;
        m_appearanceAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappeared || m_appearance == Appearance::Disappearing)
            return;
        m_appearance = Appearance::Disappearing;
        m_appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    // Children are gathered after the hook, so those whose views it adds are included. The list is
    // remembered so that the end call reaches the same children even if views have moved since.
    m_forwardedTo.clear();
    for (ViewController *child : appearanceChildren()) {
        m_forwardedTo.append(child);
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_appearanceAnimated);
    } else {
        return;
    }
    // Works on a copy, because a child's hook may begin a new transition here and refill the
    // member list during the loop. Children deleted since the start read as null and are skipped.
    const QList<QPointer<ViewController>> forwarded = m_forwardedTo;
    m_forwardedTo.clear();
    for (const QPointer<ViewController> &child : forwarded) {
        if (child)
            child->endAppearanceTransition();
    }
}

} // namespace pf
