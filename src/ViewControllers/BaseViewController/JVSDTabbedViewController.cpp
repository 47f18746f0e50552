#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Images/RemoteImageSlot.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"

namespace {

// The root stack while it can present: shown in a window and covered by nothing (the phone takes
// a covered view out of its window).
pf::NavigationController *presentingRootStack(const pf::ViewController *asking)
{
    pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController();
    if (!root || static_cast<const pf::ViewController *>(root) == asking || root->presentedViewController())
        return nullptr;
    pf::View *view = root->viewIfLoaded();
    return view && qobject_cast<pf::Window *>(view->window()) ? root : nullptr;
}

// "tab_me.png" as the tab bars name it: pressed "tab_me_pressed.png", on the underline bar of
// navigation style 4 "square_tab_me.png".
pf::Image columnTabImage(const JurvanClip *clip, bool highlighted)
{
    QString name = clip ? clip->imageForTabNavi() : QString();
    if (name.isEmpty())
        return {};
    if (name.endsWith(QStringLiteral(".png")))
        name.chop(4);
    if (highlighted)
        name += QStringLiteral("_pressed");
    if (JurvanClip::isSquareNaviStyle())
        name.prepend(QStringLiteral("square_"));
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

// Many columns share a type and so its icon: a column's own icon tells its tab apart, over the
// type's icon while it loads.
void loadColumnIcon(JVTab *tab, const JurvanClip *clip)
{
    if (!clip || clip->icon.isEmpty())
        return;
    constexpr qreal kIconSide = 25;
    const pf::Control::State states[] = {pf::Control::Normal, pf::Control::Highlighted, pf::Control::Selected,
                                         pf::Control::Selected | pf::Control::Highlighted};
    for (pf::Control::State state : states) {
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithImageId(clip->icon);
        request.placeholder = tab->image(state);
        request.displaySize = QSizeF(kIconSide, kIconSide);
        request.options = pf::ImageLoader::Option::RetryFailed;
        tab->loadImage(request, state);
    }
}

} // namespace

JVSDTabbedViewController::JVSDTabbedViewController(QObject *parent) : pf::ViewController(parent) {}

JVSDTabbedViewController::~JVSDTabbedViewController()
{
    if (m_tab && !m_tab->parent())
        delete m_tab.data();
}

JVTabBarController *JVSDTabbedViewController::jvTabBarController() const
{
    return qobject_cast<JVTabBarController *>(m_tabBarController.data());
}

void JVSDTabbedViewController::setJvTabBarController(JVTabBarController *tabBarController)
{
    m_tabBarController = tabBarController;
}

JVTab *JVSDTabbedViewController::tab()
{
    if (!m_tab) {
        m_tab = UIViewControllerJVTabBarController::makeTab(tabImage(), highlightedTabImage(), tabTitle(), true);
        loadColumnIcon(m_tab, m_tabClip.get());
    }
    return m_tab;
}

pf::Image JVSDTabbedViewController::tabImage() const
{
    return columnTabImage(m_tabClip.get(), false);
}

pf::Image JVSDTabbedViewController::highlightedTabImage() const
{
    return columnTabImage(m_tabClip.get(), true);
}

pf::Image JVSDTabbedViewController::styledTabImage(const QString &name)
{
    switch (WelmAppInfoManager::defaultManager().naviStyle()) {
    case 3:
        return UIImageThemes::imageWithCurrentThemeNamed(name);
    case 4:
        return UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("square_") + name);
    default:
        return {};
    }
}

QString JVSDTabbedViewController::tabTitle() const
{
    if (!m_tabClip)
        return title();
    return m_tabClip->htext.isEmpty() ? m_tabClip->name : m_tabClip->htext;
}

void JVSDTabbedViewController::presentViewController(pf::ViewController *controller, bool animated,
                                                     const Completion &completion)
{
    if (pf::NavigationController *root = presentingRootStack(this))
        root->presentViewController(controller, animated, completion);
    else
        pf::ViewController::presentViewController(controller, animated, completion);
}

void JVSDTabbedViewController::dismissViewController(bool animated, const Completion &completion)
{
    // A presented screen leaves its own presentation, not the one under it.
    pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController();
    if (root && static_cast<pf::ViewController *>(root) != this && !FramePresenter::isPresented(this))
        root->dismissViewController(animated, completion);
    else
        pf::ViewController::dismissViewController(animated, completion);
}
