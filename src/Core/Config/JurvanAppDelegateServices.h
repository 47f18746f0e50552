#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class SinaWeibo;

namespace pf {
class NavigationController;
class ViewController;
class Window;
} // namespace pf

// What Core and the screens ask of the application delegate: its window and root stacks, its
// microblog client object and the clearing of the stored microblog sign-in. Core cannot reach
// the application layer, so the delegate implements this and installs itself at launch; until
// then the default (DefaultAppDelegateServices) does the same work with the vendor stand-ins and
// the key window. GUI thread.
class JurvanAppDelegateServices
{
public:
    virtual ~JurvanAppDelegateServices() = default;

    // The microblog client, made on first use; never null.
    virtual std::shared_ptr<SinaWeibo> sinaweibo() = 0;
    // Removes this application's stored microblog sign-in data.
    virtual void removeSSOSinaAuthData() = 0;
    // Clears the sign-in (tokens, expiry, user id) that the microblog client holds in memory.
    virtual void resetSinaSSOObject() = 0;
    // The application's main window, made at launch (the alert toasts cover it); the default is
    // the key window, null while there is none.
    virtual pf::Window *window();
    // The window's root stack (a JurvanNavigationController in the application), through which
    // screens present modally and reach the root stack; the default is the key window's root
    // controller when that is a navigation controller.
    virtual pf::NavigationController *rootNavigationController();
    // The tab-bar root of navigation styles 3 and 4, as the root chooser recorded it; none for
    // the other styles.
    virtual pf::ViewController *rootTabBarController();
    virtual void setRootTabBarController(pf::ViewController *controller);
    // The application delegate as the region chooser's delegate ("delegate" property of
    // "JurvanRegionsListViewController"); none by default.
    virtual QObject *regionsListDelegate() { return nullptr; }

    // Null puts the default back.
    static void install(std::shared_ptr<JurvanAppDelegateServices> services);
    static std::shared_ptr<JurvanAppDelegateServices> current();

private:
    QPointer<pf::ViewController> m_rootTabBarController;
};
