#include "ViewControllers/BaseViewController/JVTabBarController.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JVTabBar.h"
#include "ViewControllers/BaseViewController/JVTabBarControllerDelegate.h"
#include "ViewControllers/BaseViewController/JVTabBarView.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"

JVTabBarController::JVTabBarController(unsigned tabBarHeight, QObject *parent)
    : pf::ViewController(parent), m_tabBarHeight(tabBarHeight)
{
}

JVTabBarController::~JVTabBarController()
{
    for (pf::ViewController *controller : viewControllers()) {
        auto *navigation = qobject_cast<pf::NavigationController *>(controller);
        if (navigation && navigation->delegate() == this)
            navigation->setDelegate(nullptr);
    }
}

QList<pf::ViewController *> JVTabBarController::viewControllers() const
{
    QList<pf::ViewController *> controllers;
    for (const QPointer<pf::ViewController> &controller : m_viewControllers) {
        if (controller)
            controllers.append(controller);
    }
    return controllers;
}

void JVTabBarController::setViewControllers(const QList<pf::ViewController *> &controllers)
{
    for (pf::ViewController *old : viewControllers()) {
        if (!controllers.contains(old))
            old->removeFromParentViewController();
    }
    m_viewControllers.clear();
    for (pf::ViewController *controller : controllers) {
        if (!controller)
            continue;
        m_viewControllers.append(controller);
        addChildViewController(controller);
    }
    if (controllers.isEmpty())
        return;
    setSelectedViewController(controllers.last());
    setSelectedViewController(controllers.first());
}

void JVTabBarController::setSelectedViewController(pf::ViewController *controller)
{
    if (!controller || controller == m_selected)
        return;
    pf::ViewController *old = m_selected;
    if (old && old->presentedViewController())
        old->dismissViewController(false);
    m_selected = controller;
    pf::View *content = controller->view();
    if (m_tabBarView) {
        const bool onScreen = isOnScreen();
        if (onScreen) {
            if (old)
                old->beginAppearanceTransition(false, false);
            controller->beginAppearanceTransition(true, false);
        }
        m_tabBarView->setContentView(content);
        m_tabBarView->layoutIfNeeded();
        if (onScreen) {
            if (old)
                old->endAppearanceTransition();
            controller->endAppearanceTransition();
        }
    }
    const qsizetype index = viewControllers().indexOf(controller);
    if (m_tabBar && index >= 0 && index < m_tabBar->tabs().size())
        m_tabBar->setSelectedTab(m_tabBar->tabs().at(index));
    tellDelegate();
}

void JVTabBarController::tellDelegate()
{
    if (m_delegate)
        m_delegate->tabBarControllerDidSelectViewController(this, m_selected);
}

JVTabBar *JVTabBarController::makeTabBar(const QRectF &frame)
{
    return new JVTabBar(frame);
}

void JVTabBarController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    const QRectF area = root->bounds();
    m_tabBarView = new JVTabBarView(area);
    m_tabBarView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    root->addSubview(m_tabBarView);
    m_tabBar = makeTabBar(QRectF(0, area.height() - m_tabBarHeight, area.width(), m_tabBarHeight));
    m_tabBar->setDelegate(this);
    m_tabBar->setTabBackgroundColor(m_tabBackgroundColor);
    m_tabBar->setEdgeColor(m_edgeColor);
    m_tabBar->setSeperatorColor(m_seperatorColor);
    m_tabBar->setEdgeHeight(m_edgeHeight);
    m_tabBar->setSeperatorWidth(m_seperatorWidth);
    m_tabBarView->setTabBar(m_tabBar);
    if (m_selected)
        m_tabBarView->setContentView(m_selected->view());
    setView(root);
    loadTabs();
}

// A navigation controller reports no first showing of its root here, so its root and its history
// are taken now: the root knows its tab bar controller, and the first push is judged against the
// stack as it is.
void JVTabBarController::loadTabs()
{
    QList<JVTab *> tabs;
    for (pf::ViewController *controller : viewControllers()) {
        if (auto *navigation = qobject_cast<pf::NavigationController *>(controller)) {
            navigation->setDelegate(this);
            const QList<pf::ViewController *> stack = navigation->viewControllers();
            if (!stack.isEmpty()) {
                UIViewControllerJVTabBarController::setJvTabBarController(stack.first(), this);
                m_histories.insert(navigation, {int(stack.size()), stack.last()});
            }
        }
        if (JVTab *tab = UIViewControllerJVTabBarController::tab(controller))
            tabs.append(tab);
        UIViewControllerJVTabBarController::setJvTabBarController(controller, this);
    }
    m_tabBar->setTabs(tabs);
    const qsizetype selected = viewControllers().indexOf(m_selected);
    if (!tabs.isEmpty())
        m_tabBar->setSelectedTab(tabs.at(selected >= 0 && selected < tabs.size() ? selected : 0));
}

void JVTabBarController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    tellDelegate();
}

void JVTabBarController::tabBarDidSelectTabAtIndex(JVTabBar *tabBar, int index)
{
    Q_UNUSED(tabBar);
    const QList<pf::ViewController *> controllers = viewControllers();
    if (index < 0 || index >= controllers.size())
        return;
    pf::ViewController *tapped = controllers.at(index);
    if (tapped != m_selected) {
        setTitle(tapped->title());
        setSelectedViewController(tapped);
        return;
    }
    if (tapped->presentedViewController())
        tapped->dismissViewController(false);
    if (auto *navigation = qobject_cast<pf::NavigationController *>(tapped))
        navigation->popToRootViewController(true);
}

void JVTabBarController::navigationControllerWillShowViewController(pf::NavigationController *navigationController,
                                                                     pf::ViewController *viewController, bool animated)
{
    const QList<pf::ViewController *> stack = navigationController->viewControllers();
    if (!m_sawNavigation) {
        m_sawNavigation = true;
        setStatusBarHidden(true);
    }
    const auto found = m_histories.constFind(navigationController);
    const History last = found != m_histories.cend() ? *found : History{int(stack.size()), stack.value(stack.size() - 1)};
    const bool push = stack.size() >= last.count;
    if (push)
        UIViewControllerJVTabBarController::setJvTabBarController(viewController, this);
    const bool lastHides = last.last && last.last->hidesBottomBarWhenPushed();
    const bool shownHides = viewController->hidesBottomBarWhenPushed();
    m_histories.insert(navigationController, {int(stack.size()), stack.value(stack.size() - 1)});
    if (shownHides && !lastHides)
        hideTabBar(push, animated);
    else if (lastHides && !shownHides)
        showTabBar(push, animated);
}

void JVTabBarController::navigationControllerDidShowViewController(pf::NavigationController *navigationController,
                                                                    pf::ViewController *viewController, bool animated)
{
    Q_UNUSED(navigationController);
    Q_UNUSED(viewController);
    Q_UNUSED(animated);
    setStatusBarHidden(false);
}

void JVTabBarController::setStatusBarHidden(bool hidden)
{
    if (pf::Window *window = JurvanAppDelegateServices::current()->window())
        window->setStatusBarHidden(hidden);
}

void JVTabBarController::showTabBar(bool push, bool animated)
{
    if (!m_tabBar || !m_tabBarView)
        return;
    const qreal width = view()->bounds().width();
    m_tabBar->setHidden(false);
    m_tabBar->setTransform(QTransform::fromTranslate(push ? width : -width, 0));
    QPointer<JVTabBar> bar = m_tabBar;
    QPointer<JVTabBarView> barView = m_tabBarView;
    pf::ViewAnimation::animate(animated ? kTabBarSlideDuration : 0, [bar] { bar->setTransform(QTransform()); },
                               [barView](bool) {
                                   if (!barView)
                                       return;
                                   barView->setIsTabBarHidding(false);
                                   barView->setNeedsLayout();
                                   barView->layoutIfNeeded();
                               });
}

void JVTabBarController::hideTabBar(bool push, bool animated)
{
    if (!m_tabBar || !m_tabBarView)
        return;
    const qreal width = view()->bounds().width();
    m_tabBarView->setIsTabBarHidding(true);
    if (pf::View *content = m_tabBarView->contentView()) {
        const QRectF frame = content->frame();
        content->setFrame(QRectF(frame.topLeft(), QSizeF(frame.width(), m_tabBarView->bounds().height())));
    }
    QPointer<JVTabBar> bar = m_tabBar;
    const QTransform away = QTransform::fromTranslate(push ? -width : width, 0);
    pf::ViewAnimation::animate(animated ? kTabBarSlideDuration : 0, [bar, away] { bar->setTransform(away); },
                               [bar](bool finished) {
                                   if (!bar || !finished)
                                       return;
                                   bar->setHidden(true);
                                   bar->setTransform(QTransform());
                               });
}

Qt::ScreenOrientations JVTabBarController::supportedInterfaceOrientations() const
{
    return m_selected ? m_selected->supportedInterfaceOrientations() : pf::ViewController::supportedInterfaceOrientations();
}

bool JVTabBarController::shouldAutorotate() const
{
    return m_selected ? m_selected->shouldAutorotate() : false;
}
