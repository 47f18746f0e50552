#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace pf {
class NavigationController;
class Notification;
class ViewController;
} // namespace pf

// The gate before anything that moves money or creates a shop: a user with a bound phone number
// goes on at once; anyone else is asked to verify a phone first, led through the phone-binding
// screen, and the held action runs once when that screen reports the binding. Leaving the
// binding screen without binding abandons the gate: the held action is dropped and a later
// binding runs nothing. One gate at a time for the whole process; a new gate replaces a pending
// one. GUI thread.
class JVSDUtilitiesPhoneBinding
{
public:
    using Block = std::function<void()>;
    // Receives the new shop editor before it is shown.
    using ShopEditConfigureBlock = std::function<void(pf::ViewController *shopEditViewController)>;

    static inline const QString PhoneBindingViewControllerDidBindNotification =
        QStringLiteral("PhoneBindingViewControllerDidBindNotification");
    static inline const QString PhoneBindingViewController = QStringLiteral("PhoneBindingViewController");
    static inline const QString ShopEditViewController = QStringLiteral("ShopEditViewController");

    JVSDUtilitiesPhoneBinding() = delete;

    // Bound: bindedPrepare, then completion, before returning. Otherwise the question "提示" /
    // "为了您资金的安全，请先验证手机号" with "否" (nothing) and "是" (unbindedPrepare, then the
    // binding screen pushed on the navigation controller). Any block may be empty.
    static void alertPhoneBindingIfNeededWithNavigationController(pf::NavigationController *navigationController,
                                                                  const Block &bindedPrepare,
                                                                  const Block &unbindedPrepare,
                                                                  const Block &completionBlock);
    static void alertPhoneBindingIfNeededWithNavigationController(pf::NavigationController *navigationController,
                                                                  const Block &completionBlock);
    // The gate whose held action opens the shop editor titled "创建店铺" on top of the stack, in
    // place of the binding screen and whatever was pushed above it.
    static void alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        pf::NavigationController *navigationController, const Block &bindedPrepare, const Block &unbindedPrepare,
        const ShopEditConfigureBlock &configureBlock);
    static void alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        pf::NavigationController *navigationController, const ShopEditConfigureBlock &configureBlock);

    // The binding screen's report: runs the held action, then forgets the gate.
    static void phoneBindingViewControllerDidBind(const pf::Notification &notification);
    // Forgets the held action, the navigation controller and the binding screen.
    static void phoneBindingCleanup();

    // The gate's navigation controller when its stack holds the controller, else the window's
    // root navigation controller when its stack does, else nullptr.
    static pf::NavigationController *phoneBindNavigationControllerThatContainsViewController(
        pf::ViewController *viewController);
    // The stack up to and including the controller; the whole stack when it is not there.
    static QList<pf::ViewController *> viewControllersOfNavigationController(
        pf::NavigationController *navigationController, pf::ViewController *popToViewController);

private:
    static void startBinding(const Block &unbindedPrepare);
    static void openShopEditor(const ShopEditConfigureBlock &configureBlock);
};
