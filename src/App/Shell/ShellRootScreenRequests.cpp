#include "App/Shell/ShellRootScreenRequests.h"

#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/BaseViewController/RemoteNotificationProcess.h"

template <class Protocol>
Protocol *ShellRootScreenRequests::firstControllerAs() const
{
    if (!m_root || m_root->viewControllers().isEmpty())
        return nullptr;
    return dynamic_cast<Protocol *>(m_root->viewControllers().first());
}

bool ShellRootScreenRequests::showTask(const QString &taskId)
{
    auto *root = firstControllerAs<RemoteNotificationProcess>();
    if (root)
        root->showTask(taskId);
    return root != nullptr;
}

bool ShellRootScreenRequests::pushToPublicViewControllerWithClip()
{
    auto *root = firstControllerAs<RemoteNotificationProcess>();
    if (root)
        root->pushToPublicViewControllerWithClip(nullptr);
    return root != nullptr;
}

bool ShellRootScreenRequests::pushToUserHome()
{
    auto *root = firstControllerAs<PushToUserHome>();
    if (root)
        root->pushToUserHome();
    return root != nullptr;
}

bool ShellRootScreenRequests::showCouponsList()
{
    auto *root = firstControllerAs<PushToUserHome>();
    if (root)
        root->showCouponsList();
    return root != nullptr;
}

bool ShellRootScreenRequests::pushViewController(std::unique_ptr<QObject> screen)
{
    auto *controller = qobject_cast<pf::ViewController *>(screen.get());
    if (!m_root || !controller)
        return false;
    screen.release();
    m_root->pushViewController(controller, true);
    return true;
}
