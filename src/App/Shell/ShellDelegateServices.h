#pragma once

#include "Core/Config/DefaultAppDelegateServices.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"

#include <QPointer>

// What Core and the screens ask of the running application delegate: its own main window and
// root navigation stack (not whichever window has the focus, such as a toast's), itself as the
// region chooser's delegate, with the
// microblog client and its stored sign-in as the default services keep them. GUI thread.
class ShellDelegateServices : public DefaultAppDelegateServices
{
public:
    void setWindow(pf::Window *window) { m_window = window; }
    void setRootNavigationController(pf::NavigationController *controller) { m_rootNavigationController = controller; }
    void setRegionsListDelegate(QObject *delegate) { m_regionsListDelegate = delegate; }

    pf::Window *window() override { return m_window; }
    pf::NavigationController *rootNavigationController() override { return m_rootNavigationController; }
    QObject *regionsListDelegate() override { return m_regionsListDelegate; }

private:
    QPointer<pf::Window> m_window;
    QPointer<pf::NavigationController> m_rootNavigationController;
    QPointer<QObject> m_regionsListDelegate;
};
