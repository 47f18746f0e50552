#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace pf {

class NavigationController;
class View;

// Owns one screen's view, loaded once on first use, and receives the appear/disappear calls in
// the platform's order. Containers (navigation controller, window, presentation) own the
// controllers they hold (Qt parent); a controller that leaves its container and has found no
// other owner by the next event-loop turn is deleted, as the phone releases it.
class ViewController : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void()>;

    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    View *view();
    bool isViewLoaded() const { return !m_view.isNull(); }
    View *viewIfLoaded() const;

    QString title() const { return m_title; }
    virtual void setTitle(const QString &title);

    // Containment.
    ViewController *parentViewController() const { return m_parentController; }
    QList<ViewController *> childViewControllers() const;
    void addChildViewController(ViewController *child);
    void removeFromParentViewController();
    NavigationController *navigationController() const;

    // Modal presentation, from the outermost controller of this one's container chain; the
    // presented view covers the window and slides up from the bottom. Screens of the application
    // may route both through another controller (the application's root stack).
    virtual void presentViewController(ViewController *controller, bool animated, const Completion &completion = {});
    // Dismisses what this controller (or its container) presented, or this controller itself
    // when it was presented.
    virtual void dismissViewController(bool animated, const Completion &completion = {});
    ViewController *presentedViewController() const { return m_presented; }
    ViewController *presentingViewController() const { return m_presenting; }

    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    // Portrait only unless a screen says otherwise.
    virtual Qt::ScreenOrientations supportedInterfaceOrientations() const { return Qt::PortraitOrientation; }
    virtual bool shouldAutorotate() const { return false; }

    // Containers call these around showing or hiding a controller's view; calls are forwarded to
    // the children whose views lie in this view. Repeated calls in the same direction are ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    bool isVisible() const { return m_appearance == Appearance::Appeared; }

    // Hands a controller that left its container to the deferred release described above.
    static void releaseLater(ViewController *controller);

protected:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    // Makes the view; the default is a plain view of the screen's size. Overrides call setView().
    virtual void loadView();
    void setView(View *view);
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void willMoveToParentViewController(ViewController *parent) { Q_UNUSED(parent); }
    virtual void didMoveToParentViewController(ViewController *parent) { Q_UNUSED(parent); }

    // Between the start of its appearance and the start of its disappearance.
    bool isOnScreen() const
    {
        return m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared;
    }

    // Containers adopt children through these (the stack of a navigation controller).
    void adoptChild(ViewController *child);
    void disownChild(ViewController *child);

private:

    ViewController *presentationContext();
    static void finishDismissal(ViewController *presented, const Completion &completion);
    QList<ViewController *> appearanceChildren() const;

    QPointer<View> m_view;
    bool m_loadingView = false;
    QString m_title;
    ViewController *m_parentController = nullptr;
    QList<ViewController *> m_children;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    bool m_presentationRunning = false;
    bool m_hidesBottomBarWhenPushed = false;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_appearanceAnimated = false;
    QList<QPointer<ViewController>> m_forwardedTo;
};

} // namespace pf
