/*
 * Holds back an action until the user has a bound phone number. The pending action, its navigation
 * controller and the binding screen sit in one static state: the alert call fills it, startBinding
 * subscribes to the report and pushes the screen, and the report runs the action. Cleanup empties
 * the state and raises a generation number, by which late callbacks can tell that the gate they
 * belonged to is gone. The shop editor is the same gate with a ready-made action that rewrites the
 * navigation stack.
 */
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/View.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "UICategories/ViewControllerByName.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The base screen class takes it as a property; 1 is the usual back button.
const char *const leftNaviButtonTypeProperty = "leftNaviButtonType";
constexpr int kLeftNaviButtonType = 1;

// Both controllers are owned elsewhere and may go at any time, so they are held by guarded
// pointers and checked again at each use.
struct GateState
{
    QPointer<pf::NavigationController> navigationController;
    JVSDUtilitiesPhoneBinding::Block completion;
    QPointer<pf::ViewController> bindingScreen;
    // Changes whenever the gate is forgotten, so reports about an earlier gate are told apart.
    quint64 generation = 0;
};

GateState &gate()
{
    static GateState state;
    return state;
}

// Owns the gate's observation of the binding report.
QObject *observer()
{
    // The application deletes this object as its child. The guarded pointer then turns null
    // instead of dangling.
    static QPointer<QObject> owner;
    if (!owner)
        owner = new QObject(QCoreApplication::instance());
    return owner;
}

bool isBound(const std::shared_ptr<JurvanUser> &user)
{
    // Nobody signed in counts as unbound, so that case gets the question too.
    return user && !user->phoneNumber.isEmpty();
}

} // namespace

void JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationController(
    pf::NavigationController *navigationController, const Block &bindedPrepare, const Block &unbindedPrepare,
    const Block &completionBlock)
{
    // Has to come before the new values are stored, as it clears them. It also cuts off an earlier
    // binding screen: if that one captured generation 1, the number is now 2, and its destruction
    // leaves the new gate alone.
    phoneBindingCleanup();
    // Stored before the check, because the shop editor action reads the controller from the gate
    // even when the user is already bound.
    gate().navigationController = navigationController;
    gate().completion = completionBlock;
    if (isBound(JurvanSDLibraryAccount::getCurrentUser())) {
        if (bindedPrepare)
            bindedPrepare();
        if (completionBlock)
            completionBlock();
        return;
    }
    // Nothing observes the binding report until "是" is tapped, so after "否" a binding made
    // elsewhere does not run the stored action.
    BlockAlert::show(QStringLiteral("提示"), QStringLiteral("为了您资金的安全，请先验证手机号"),
                     {QStringLiteral("否"), {}},
                     {{QStringLiteral("是"), [unbindedPrepare] { startBinding(unbindedPrepare); }}});
}

void JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationController(
    pf::NavigationController *navigationController, const Block &completionBlock)
{
    alertPhoneBindingIfNeededWithNavigationController(navigationController, {}, {}, completionBlock);
}

void JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
    pf::NavigationController *navigationController, const Block &bindedPrepare, const Block &unbindedPrepare,
    const ShopEditConfigureBlock &configureBlock)
{
    // The configure block is captured by copy, since the action may run long after the caller has
    // returned.
    alertPhoneBindingIfNeededWithNavigationController(navigationController, bindedPrepare, unbindedPrepare,
                                                      [configureBlock] { openShopEditor(configureBlock); });
}

void JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
    pf::NavigationController *navigationController, const ShopEditConfigureBlock &configureBlock)
{
    alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(navigationController, {},
                                                                                          {}, configureBlock);
}

void JVSDUtilitiesPhoneBinding::startBinding(const Block &unbindedPrepare)
{
    if (unbindedPrepare)
        unbindedPrepare();
    // Read after unbindedPrepare has run, so a controller destroyed by that block is seen as null
    // below.
    pf::NavigationController *navigationController = gate().navigationController;
    auto screen = ViewControllerByName::make(PhoneBindingViewController, true);
    if (!navigationController || !screen) {
        // Without a stack or a screen no report can come, so the held action is dropped. A screen
        // already made is deleted by its smart pointer.
        phoneBindingCleanup();
        return;
    }
    // Subscribed before the push, so that a report sent as soon as the screen appears is not
    // missed.
    pf::NotificationCenter::defaultCenter().addObserver(observer(), PhoneBindingViewControllerDidBindNotification,
                                                        &JVSDUtilitiesPhoneBinding::phoneBindingViewControllerDidBind);
    pf::ViewController *bindingScreen = screen.release();
    gate().bindingScreen = bindingScreen;
    // The screen stays on the stack until the held action has run; gone before, it was abandoned.
    QObject::connect(bindingScreen, &QObject::destroyed, observer(), [generation = gate().generation] {
        // After a successful binding the cleanup has already raised the number. A screen that
        // captured 5 then finds 6 and does nothing when it is destroyed.
        if (gate().generation == generation)
            phoneBindingCleanup();
    });
    navigationController->pushViewController(bindingScreen, true);
}

void JVSDUtilitiesPhoneBinding::phoneBindingViewControllerDidBind(const pf::Notification &notification)
{
    Q_UNUSED(notification);
    // Unsubscribed before the action runs, so a second report arriving meanwhile cannot run it
    // twice.
    pf::NotificationCenter::defaultCenter().removeObserver(observer(), PhoneBindingViewControllerDidBindNotification);
    // The gate stays filled while the action runs, because openShopEditor needs the binding screen
    // to know where to cut the stack.
    const quint64 generation = gate().generation;
    // A copy: the action may start another gate, which replaces the stored one.
    if (const Block completion = gate().completion)
        completion();
    // A changed number means the action started another gate or the cleanup has already run;
    // clearing now would wipe out the new gate.
    if (gate().generation == generation)
        phoneBindingCleanup();
}

void JVSDUtilitiesPhoneBinding::phoneBindingCleanup()
{
    pf::NotificationCenter::defaultCenter().removeObserver(observer(), PhoneBindingViewControllerDidBindNotification);
    gate().completion = {};
    gate().navigationController = nullptr;
    gate().bindingScreen = nullptr;
    ++gate().generation;
}

pf::NavigationController *JVSDUtilitiesPhoneBinding::phoneBindNavigationControllerThatContainsViewController(
    pf::ViewController *viewController)
{
    if (!viewController)
        return nullptr;
    // The gate's own controller is tried first, as the binding screen may sit in a navigation
    // controller that is not the window's root.
    if (pf::NavigationController *gateNavigation = gate().navigationController;
        gateNavigation && gateNavigation->viewControllers().contains(viewController))
        return gateNavigation;
    pf::Window *window = pf::Window::keyWindow();
    auto *root = window ? qobject_cast<pf::NavigationController *>(window->rootViewController()) : nullptr;
    return root && root->viewControllers().contains(viewController) ? root : nullptr;
}

QList<pf::ViewController *> JVSDUtilitiesPhoneBinding::viewControllersOfNavigationController(
    pf::NavigationController *navigationController, pf::ViewController *popToViewController)
{
    if (!navigationController)
        return {};
    const QList<pf::ViewController *> stack = navigationController->viewControllers();
    const qsizetype index = stack.indexOf(popToViewController);
    // For the stack A, B, C and the controller B the index is 1, and mid(0, 2) gives A, B. A null
    // controller is not found and gives the whole stack.
    return index < 0 ? stack : stack.mid(0, index + 1);
}

void JVSDUtilitiesPhoneBinding::openShopEditor(const ShopEditConfigureBlock &configureBlock)
{
    // Null when the user was already bound: no screen was pushed, and the editor simply goes on
    // top of the gate's stack.
    pf::ViewController *bindingScreen = gate().bindingScreen;
    pf::NavigationController *navigationController = bindingScreen
        ? phoneBindNavigationControllerThatContainsViewController(bindingScreen)
        : gate().navigationController.data();
    if (!navigationController)
        return;
    QList<pf::ViewController *> stack = navigationController->viewControllers();
    if (bindingScreen) {
        stack = viewControllersOfNavigationController(navigationController, bindingScreen);
        // The list cannot be empty here, since the controller was chosen for holding the binding
        // screen. From home, binding, code the cut leaves home, binding, and this leaves home.
        stack.removeLast();
    }
    auto editor = ViewControllerByName::make(ShopEditViewController, true);
    // So far just a copy of the stack has been changed, so on this path the user stays on the
    // current screen and sees the toast.
    if (!editor) {
        JVSDUtilitiesToast::showUnavailableInView(navigationController->view());
        return;
    }
    editor->setTitle(QStringLiteral("创建店铺"));
    editor->setProperty(leftNaviButtonTypeProperty, kLeftNaviButtonType);
    // Runs after the title and the back button are set, so the caller's block can override both.
    if (configureBlock)
        configureBlock(editor.get());
    stack.append(editor.release());
    // If this destroys the binding screen at once, its destroyed handler clears the gate while the
    // action is still running. That is harmless because the action runs from a copy.
    navigationController->setViewControllers(stack, true);
}
