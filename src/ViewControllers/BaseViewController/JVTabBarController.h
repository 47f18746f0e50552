#pragma once

#include "Platform/UI/NavigationControllerDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/JVTabBar.h"
#include "ViewControllers/BaseViewController/JVTabBarDelegate.h"
#include "ViewControllers/BaseViewController/JVTabBarView.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>

class JVTabBarControllerDelegate;

// The application's tab bar controller, base of the tab-bar roots: one tab controller (usually a
// JurvanNavigationController with a column's screen at its root) shown above a bottom bar of tab
// buttons that the tab controllers make themselves. Tapping the selected tab pops it to its root;
// a screen pushed inside a tab that hides the bottom bar slides the bar out sideways with the old
// screen and back in when it is popped.
//
// The tab controllers are its children, so the shown one receives the appearance calls; a tab
// switch hands them from the old tab to the new one. Each tab's push and pop history is kept per
// navigation controller, so a switch of tabs never makes a push look like a pop.
//
// Calling order: create (with a bar height), setViewControllers, colours and widths, then let the
// view load; the tab buttons are made once, while the view loads.
class JVTabBarController : public pf::ViewController, public JVTabBarDelegate, public pf::NavigationControllerDelegate
{
    Q_OBJECT

public:
    static constexpr unsigned kDefaultTabBarHeight = 50;
    static constexpr double kTabBarSlideDuration = 0.35;

    explicit JVTabBarController(unsigned tabBarHeight = kDefaultTabBarHeight, QObject *parent = nullptr);
    ~JVTabBarController() override;

    QList<pf::ViewController *> viewControllers() const;
    // Selects the last controller and then the first, loading both views.
    void setViewControllers(const QList<pf::ViewController *> &controllers);
    pf::ViewController *selectedViewController() const { return m_selected; }
    void setSelectedViewController(pf::ViewController *controller);

    JVTabBarControllerDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVTabBarControllerDelegate *delegate) { m_delegate = delegate; }

    JVTabBar *tabBar() const { return m_tabBar; }
    JVTabBarView *tabBarView() const { return m_tabBarView; }
    unsigned tabBarHeight() const { return m_tabBarHeight; }

    // Copied onto the bar when the view loads, unset values included.
    QColor tabBackgroundColor() const { return m_tabBackgroundColor; }
    void setTabBackgroundColor(const QColor &color) { m_tabBackgroundColor = color; }
    QColor edgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color) { m_edgeColor = color; }
    QColor seperatorColor() const { return m_seperatorColor; }
    void setSeperatorColor(const QColor &color) { m_seperatorColor = color; }
    qreal edgeHeight() const { return m_edgeHeight; }
    void setEdgeHeight(qreal height) { m_edgeHeight = height; }
    qreal seperatorWidth() const { return m_seperatorWidth; }
    void setSeperatorWidth(qreal width) { m_seperatorWidth = width; }

    // push: the screen moves forward (the bar leaves to the left, comes back from the right).
    void showTabBar(bool push, bool animated);
    void hideTabBar(bool push, bool animated);

    void tabBarDidSelectTabAtIndex(JVTabBar *tabBar, int index) override;
    void navigationControllerWillShowViewController(pf::NavigationController *navigationController,
                                                    pf::ViewController *viewController, bool animated) override;
    void navigationControllerDidShowViewController(pf::NavigationController *navigationController,
                                                   pf::ViewController *viewController, bool animated) override;

    Qt::ScreenOrientations supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The bar of the root; the style-4 root makes its underline bar.
    virtual JVTabBar *makeTabBar(const QRectF &frame);
    void loadTabs();

private:
    struct History
    {
        int count = 0;
        QPointer<pf::ViewController> last;
    };

    void tellDelegate();
    void setStatusBarHidden(bool hidden);

    QList<QPointer<pf::ViewController>> m_viewControllers;
    QPointer<pf::ViewController> m_selected;
    JVTabBarControllerDelegate *m_delegate = nullptr;
    QPointer<JVTabBar> m_tabBar;
    QPointer<JVTabBarView> m_tabBarView;
    unsigned m_tabBarHeight;
    QColor m_tabBackgroundColor;
    QColor m_edgeColor;
    QColor m_seperatorColor;
    qreal m_edgeHeight = 0;
    qreal m_seperatorWidth = 0;
    bool m_sawNavigation = false;
    QHash<const pf::NavigationController *, History> m_histories;
};
