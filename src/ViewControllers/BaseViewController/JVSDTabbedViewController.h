#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/JVTab.h"

#include <QPointer>
#include <QString>

#include <memory>

class JVTabBarController;
class JurvanClip;

// The root of every screen. It knows the column it stands for when it is the root of a tab
// (`tabClip`, `showAsTabbedView`), the tab bar controller that shows it, and its tab button, made
// once from tabImage(), highlightedTabImage() and tabTitle(), which tab screens override.
//
// Modal presentation goes through the application's root stack (the delegate's
// rootNavigationController) while that stack is in a window and presents nothing yet, so a
// screen deep in a tab still covers the whole application; dismissal goes through it whenever it
// exists.
class JVSDTabbedViewController : public pf::ViewController
{
    Q_OBJECT

public:
    explicit JVSDTabbedViewController(QObject *parent = nullptr);
    ~JVSDTabbedViewController() override;

    std::shared_ptr<JurvanClip> tabClip() const { return m_tabClip; }
    void setTabClip(std::shared_ptr<JurvanClip> clip) { m_tabClip = std::move(clip); }
    bool showAsTabbedView() const { return m_showAsTabbedView; }
    void setShowAsTabbedView(bool shown) { m_showAsTabbedView = shown; }

    JVTabBarController *jvTabBarController() const;
    void setJvTabBarController(JVTabBarController *tabBarController);

    // Made on first use, of the process-wide tab class; the tab bar that shows it owns it.
    JVTab *tab();
    // The tab column's tab-bar icon, in the underline style's variant on navigation style 4;
    // nothing without a tab column.
    virtual pf::Image tabImage() const;
    virtual pf::Image highlightedTabImage() const;
    // The tab column's tab title ("htext", else its name), else the screen's title.
    virtual QString tabTitle() const;

    void presentViewController(pf::ViewController *controller, bool animated,
                               const Completion &completion = {}) override;
    void dismissViewController(bool animated, const Completion &completion = {}) override;

protected:
    // A screen's own tab icon as the tab bars name it: "name.png" on navigation style 3,
    // "square_name.png" on style 4, none on the others.
    static pf::Image styledTabImage(const QString &name);

private:
    std::shared_ptr<JurvanClip> m_tabClip;
    bool m_showAsTabbedView = false;
    QPointer<QObject> m_tabBarController;
    QPointer<JVTab> m_tab;
};
