/*
 * Runs the sign-in page: a list of social vendors, a button to the account form and a registration
 * button. A vendor tap leads either to a bridge of the application delegate or to a web page in
 * its own navigation stack, and both end in openAuthViewCallback or in phone binding. Flows pushed
 * onto a stack report back through notifications, which observe registers just before the push and
 * the handlers remove when they fire. m_referredPopToViewController remembers the screen that was
 * on top when registration or binding began, so that it can be returned to.
 */
#include "ViewControllers/Launch/JurvanNewLoginViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordReader.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/Weibo/SinaWeibo.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Launch/AccountLoginViewController.h"
#include "ViewControllers/Launch/AccountNavigation.h"
#include "ViewControllers/Launch/JurvanVendorLook.h"
#include "ViewControllers/Launch/JurvanVendorsListView.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "ViewControllers/Registration/PhoneBindingSocialViewController.h"
#include "ViewControllers/Registration/PhoneRegisterViewController.h"
#include "ViewControllers/Registration/UserBindedLoginViewController.h"
#include "ViewControllers/Shared/OpenAuth/OpenAuthViewController.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"

#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLogin, "portal.accounts.login")

JV_REGISTER_VIEW_CONTROLLER(JurvanNewLoginViewController)

namespace {

// vendorId is text, so these two are compared with it directly. The microblog id is a number
// because it is matched after conversion and also serves as a case label, which needs a constant.
const QString weChatVendorId = QStringLiteral("16");
const QString qqVendorId = QStringLiteral("15");
constexpr int microblogVendorId = 11;

void showToast(pf::View *view, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view, text, 2, JVSDUtilitiesToast::kGravityCenter);
}

} // namespace

JurvanNewLoginViewController::JurvanNewLoginViewController(const QString &nibName, QObject *parent)
    : JurvanScrollViewController(nibName, parent)
{
    setTitle(QStringLiteral("登录"));
    setLeftNaviButtonType(JVNavigationBar::Cancel);
}

// The handlers registered by observe capture a plain this, so none may stay in the center after
// the page is destroyed.
JurvanNewLoginViewController::~JurvanNewLoginViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void JurvanNewLoginViewController::loadNavigationRightButton()
{
    auto *right = new pf::Button(QRectF(255, 6, 55, 31));
    right->setTitle(QStringLiteral("注册"));
    right->setTitleColor(skinColor(SkinPalette::i));
    right->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(right);
}

void JurvanNewLoginViewController::loadScrollSubviews()
{
    // A missing list and an empty one are treated alike: the header and the vendor list are left
    // out, while the agreement, the second header and the login button are still added.
    const auto stored = SocialVendors::vendors();
    if (stored && !stored->isEmpty()) {
        loadLoginHeaderView();
        loadVendorsListView();
    }
    addCustomScrollSubview(agreementViewWithOrigin(QPointF(), pf::TextAlignment::Center, QMarginsF(15, 18, 15, 0),
                                                   pf::Font::system(15), QStringLiteral("绑定账号")));
    loadRegisterHeaderView();
    loadLoginButton();
}

void JurvanNewLoginViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    rearrangeScrollView();
}

JurvanHeaderFooterView *JurvanNewLoginViewController::headerViewWithText(const QString &text,
                                                                          const QMarginsF &inset) const
{
    auto *header = new JurvanHeaderFooterView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    header->setBackgroundColor(scrollView()->backgroundColor());
    header->textLabel()->setText(text);
    header->textLabel()->setTextColor(skinColor(SkinPalette::b));
    header->textLabel()->setTextAlignment(pf::TextAlignment::Center);
    header->textLabel()->setFont(pf::Font::boldSystem(15));
    header->setTextInset(inset);
    // Measured last, because the height depends on the text, font and inset set above. The frame
    // starts with height 0 and takes what the label needs at the scroll view's width.
    header->setFrame(QRectF(QPointF(), header->sizeThatFits(QSizeF(scrollView()->bounds().width(), 0))));
    return header;
}

void JurvanNewLoginViewController::loadLoginHeaderView()
{
    addCustomScrollSubview(headerViewWithText(QStringLiteral("可用社交站账号登录:"), QMarginsF(0, 18, 0, 14)));
}

QList<std::shared_ptr<JurvanVendor>> JurvanNewLoginViewController::usableVendors()
{
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    // All three conditions must hold: the status flag, an installed client and one that supports
    // the API. QQ below needs just the flag and the client.
    const bool weChat = status.isWXAvailable && WXApi::isWXAppInstalled() && WXApi::isWXAppSupportApi();
    const bool qq = status.isQQAvailable && QQClient::isQQInstalled();
    QList<std::shared_ptr<JurvanVendor>> usable;
    for (const auto &vendor : SocialVendors::vendors().value_or(SocialVendors::VendorList())) {
        // Null entries are dropped here too, so the vendor can be dereferenced below. A vendor
        // with another id is not affected by either client flag.
        if (!vendor || (vendor->vendorId == weChatVendorId && !weChat) || (vendor->vendorId == qqVendorId && !qq))
            continue;
        // A vendor this page cannot sign in with would be a blank row that does nothing.
        if (JurvanVendorLook::forVendorId(RecordReader::intValue(vendor->vendorId)).title.isEmpty())
            continue;
        usable.append(vendor);
    }
    return usable;
}

void JurvanNewLoginViewController::loadVendorsListView()
{
    auto *list = new JurvanVendorsListView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    list->setBackgroundColor(scrollView()->backgroundColor());
    list->setDelegate(this);
    list->setData(usableVendors());
    // The data is set before this, so that the list is measured with its vendors in place.
    list->setFrame(QRectF(QPointF(), list->sizeThatFits(QSizeF(scrollView()->bounds().width(), 0))));
    m_vendorsListView = list;
    addCustomScrollSubview(list);
}

void JurvanNewLoginViewController::loadRegisterHeaderView()
{
    addCustomScrollSubview(headerViewWithText(QStringLiteral("注册用户登录:"), QMarginsF(0, 16, 0, 14)));
}

void JurvanNewLoginViewController::loadLoginButton()
{
    const qreal width = scrollView()->bounds().width();
    // Leaves 15 points on each side: a scroll view 320 wide gives a button 290 wide.
    auto *button = new pf::Button(QRectF(15, 0, width - 30, 45));
    button->setBackgroundColor(QColor(52, 152, 219));
    button->setCornerRadius(2.5);
    button->setClipsToBounds(true);
    button->setTitle(QStringLiteral("登录"));
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::boldSystem(18));
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { loginButtonTapped(); });
    addCustomScrollSubview(button);
}

// Picks the stack that registration and binding are pushed on. The root stack is used when the
// account setting asks for it, the page sits inside the login transition screen and a root stack
// exists; otherwise it is the page's own. The result can be null, so callers test it.
pf::NavigationController *JurvanNewLoginViewController::currentNavigationController() const
{
    const pf::ViewController *parent = parentViewController();
    if (AccountNavigation::usesRootStack() && parent && parent->inherits("LoginTransitionViewController")) {
        if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
            return root;
    }
    return navigationController();
}

void JurvanNewLoginViewController::observe(const QString &name,
                                           void (JurvanNewLoginViewController::*handler)(const pf::Notification &))
{
    auto &center = pf::NotificationCenter::defaultCenter();
    // Dropping the earlier registration first keeps one handler per name. Opening the login form
    // twice would otherwise run didLogin twice for a single sign-in.
    center.removeObserver(this, name);
    center.addObserver(this, name, [this, handler](const pf::Notification &n) { (this->*handler)(n); });
}

void JurvanNewLoginViewController::loginButtonTapped()
{
    pushAccountLoginViewController();
}

void JurvanNewLoginViewController::pushAccountLoginViewController()
{
    observe(AccountLoginViewControllerDidLoginNotification,
            &JurvanNewLoginViewController::didLogin);
    // The form has no parent until a stack takes it, so without a stack it is deleted here.
    auto *login = new AccountLoginViewController;
    login->setTitle(title());
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(login, true);
    else
        delete login;
}

void JurvanNewLoginViewController::pushRegisterViewController()
{
    pf::NavigationController *stack = currentNavigationController();
    if (!stack)
        return;
    // Read before the push; afterwards the top would be the registration screen itself and didBind
    // would have nowhere to go back to.
    m_referredPopToViewController = stack->topViewController();
    observe(PhoneBindingViewController::PhoneBindingViewControllerDidBindNotification, &JurvanNewLoginViewController::didBind);
    stack->pushViewController(new PhoneRegisterViewController, true);
}

void JurvanNewLoginViewController::navigationLeftButtonTapped()
{
    // Every button type except More keeps the base class behaviour.
    if (leftNaviButtonType() != JVNavigationBar::More) {
        JurvanScrollViewController::navigationLeftButtonTapped();
        return;
    }
    pf::NavigationController *stack = navigationController();
    if (!stack)
        return;
    auto *more = new MoreTabViewController;
    more->setColumns(JurvanAppStatus::sharedInstance().userTabMoreColumns);
    more->setTitle(QStringLiteral("更多"));
    more->setHidesBottomBarWhenPushed(true);
    more->setLeftnavButtonType(JVNavigationBar::Back);
    stack->pushViewController(more, true);
}

void JurvanNewLoginViewController::vendorsListViewDidSelectVendorText(JurvanVendorsListView *,
                                                                      const std::shared_ptr<JurvanVendor> &vendor)
{
    // A null vendor becomes id 0. That fails the comparison below before the vendor is read, and
    // ends in the default case.
    const int vendorId = vendor ? RecordReader::intValue(vendor->vendorId) : 0;
    // The microblog platform takes a sign-on only for the app key the portal gives it: without
    // one it never starts, and the page says so instead of waiting.
    if (vendorId == microblogVendorId && vendor->ssoKey.isEmpty()) {
        showToast(view(), MicroblogUnavailableText);
        return;
    }
    // This toast is given no duration, so the paths that follow have to take it down:
    // openAuthViewCallback, the push of the binding screen and the default case each remove it.
    JVSDUtilitiesToast::showToastInView(view(), BindingText, JVSDUtilitiesToast::kGravityCenter);
    switch (vendorId) {
    case microblogVendorId:
        socialAuthorize(SocialSignInFailure::Vendor::SinaWeibo);
        break;
    // These three share the web sign-in page, which is told the vendor through setVendor; the
    // other known ids go through a bridge.
    case 12:
    case 13:
    case 14:
        vendorAuthorizeWithVendor(vendor);
        break;
    case 15:
        socialAuthorize(SocialSignInFailure::Vendor::QQ);
        break;
    case 16:
        socialAuthorize(SocialSignInFailure::Vendor::WeChat);
        break;
    default:
        // Nothing will end the busy toast of a vendor this page cannot sign in with.
        JVSDUtilitiesToast::removeToastFromParentView();
        break;
    }
}

void JurvanNewLoginViewController::socialAuthorize(SocialSignInFailure::Vendor vendor)
{
    // Authorization may outlast the page, so the completion holds a guarded pointer. With the page
    // gone it still removes the busy toast, which needs no page, and ignores the result.
    QPointer<JurvanNewLoginViewController> page(this);
    auto completion = [page, vendor](const QVariantMap &result, const std::optional<pf::Error> &error) {
        if (!page) {
            JVSDUtilitiesToast::removeToastFromParentView();
            return;
        }
        page->socialSignInFinished(vendor, result, error);
    };
    const auto bridges = JurvanAppDelegateBridges::current();
    switch (vendor) {
    case SocialSignInFailure::Vendor::SinaWeibo:
        bridges->sinaweiboAuthorizeWithCompletionBlock(completion);
        break;
    case SocialSignInFailure::Vendor::QQ:
        bridges->tencentAuthorizeWithCompletionBlock(completion);
        break;
    case SocialSignInFailure::Vendor::WeChat:
        bridges->wxAuthorizeWithCompletionBlock(completion);
        break;
    }
}

// Takes the outcome of any bridge. An error ends the attempt with a toast, a result whose phone
// still needs binding opens the binding screen, and anything else counts as a finished sign-in.
void JurvanNewLoginViewController::socialSignInFinished(SocialSignInFailure::Vendor vendor, const QVariantMap &result,
                                                        const std::optional<pf::Error> &error)
{
    if (error) {
        if (vendor == SocialSignInFailure::Vendor::SinaWeibo) {
            // The client is present only if the bridge put it in the result; an absent key
            // converts to a null pointer and nothing is logged out.
            if (const auto client = result.value(SocialSignInFailure::SinaWeiboDataKey).value<std::shared_ptr<SinaWeibo>>())
                client->logOut();
        }
        // The user sees a text chosen by vendor and result, while the error's own description goes
        // to the log.
        showToast(view(), SocialSignInFailure::text(vendor, result));
        qCInfo(lcLogin) << "social sign-in failed:" << error->localizedDescription();
        return;
    }
    const QString phone = JurvanAPIUtil::stringOrNilOfData(QJsonValue::fromVariant(result.value(QStringLiteral("phone"))));
    // The binding test takes a JSON object, so the phone is wrapped in one that holds nothing
    // else.
    if (JurvanSDLibrary::isPhoneBindingNeededData(QJsonObject{{QStringLiteral("phone"), phone}})) {
        const QVariant target = result.value(QStringLiteral("targetId"));
        // The page stays open at this point, because the sign-in is complete only when the binding
        // reports back through didBind or didLogin.
        pushPhoneBindingSocialViewControllerWithTargetId(
            JurvanAPIUtil::stringOrNilOfData(QJsonValue::fromVariant(target)));
        return;
    }
    openAuthViewCallback();
}

// Opens the web sign-in page in a navigation stack of its own. It can end in three ways: the
// success block, the cancel block, or a notification asking for a phone binding, which is why the
// observer is registered before the page is shown.
void JurvanNewLoginViewController::vendorAuthorizeWithVendor(const std::shared_ptr<JurvanVendor> &vendor)
{
    observe(OpenAuthViewController::OpenAuthViewControllerRequestBindingTargetIdNotification,
            &JurvanNewLoginViewController::openAuthViewControllerRequestBindingTargetId);
    QPointer<JurvanNewLoginViewController> page(this);
    auto *openAuth = new OpenAuthViewController([page](const QVariantMap &) {
        if (page)
            page->openAuthViewCallback();
    });
    openAuth->setVendor(vendor);
    openAuth->setCancelAuthBlock([page] {
        if (page)
            showToast(page->view(), SocialSignInFailure::CancelledText);
    });
    auto *stack = new JurvanNavigationController(openAuth);
    // Kept so that the binding request can close just this stack. The pointer is guarded and
    // becomes null if the stack is destroyed first.
    m_openAuthStack = stack;
    // A presented page presents over itself. One inside a stack hands the job to the root stack
    // and does it itself only when there is none.
    if (FramePresenter::isPresented(this)) {
        presentViewController(stack, true);
    } else if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController()) {
        root->presentViewController(stack, true);
    } else {
        presentViewController(stack, true);
    }
}

void JurvanNewLoginViewController::openAuthViewCallback()
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // A page that sits in a stack is left alone here; didSignIn pops it.
    if (FramePresenter::isPresented(this))
        dismissViewController(true);
}

void JurvanNewLoginViewController::openAuthViewControllerRequestBindingTargetId(const pf::Notification &notification)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // One request is served per authorization; vendorAuthorizeWithVendor registers again for the
    // next.
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, OpenAuthViewController::OpenAuthViewControllerRequestBindingTargetIdNotification);
    // Only the sign-in page closes, not the login stack it was presented over.
    if (m_openAuthStack)
        m_openAuthStack->dismissViewController(true);
    pushPhoneBindingSocialViewControllerWithTargetId(notification.userInfo().value(QStringLiteral("targetId")).toString());
}

// Starts phone binding and listens for its three outcomes: the phone was bound, an account login
// succeeded, or the member asked to log in with an account already tied to the phone. The target
// id identifies the social sign-in that the binding screen completes.
void JurvanNewLoginViewController::pushPhoneBindingSocialViewControllerWithTargetId(const QString &targetId)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    pf::NavigationController *stack = currentNavigationController();
    if (!stack)
        return;
    // Taken before the push, as in registration, so it names the screen beneath the binding flow.
    m_referredPopToViewController = stack->topViewController();
    observe(PhoneBindingViewController::PhoneBindingViewControllerDidBindNotification, &JurvanNewLoginViewController::didBind);
    observe(AccountLoginViewControllerDidLoginNotification,
            &JurvanNewLoginViewController::didLogin);
    observe(UserBindedLoginViewController::UserBindedLoginViewControllerRequestLoginNotification,
            &JurvanNewLoginViewController::userBindedLoginViewControllerRequestLogin);
    auto *binding = new PhoneBindingSocialViewController;
    binding->setMemberBindTargetId(targetId);
    stack->pushViewController(binding, true);
}

void JurvanNewLoginViewController::didBind(const pf::Notification &)
{
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, PhoneBindingViewController::PhoneBindingViewControllerDidBindNotification);
    pf::NavigationController *stack = currentNavigationController();
    // A missing user and an anonymous one both count as nobody signed in.
    const auto user = JurvanSDLibrary::getCurrentUser();
    // A registration (or a social sign-in's binding) that signed the member in ends the page as
    // any sign-in does; only one that left nobody signed in comes back to it.
    if (user && !user->isAnoymous)
        didSignIn();
    else if (stack && m_referredPopToViewController)
        stack->popToViewController(m_referredPopToViewController, true);
    // Cleared on both paths, so a later flow cannot return to a screen remembered by this one.
    m_referredPopToViewController = nullptr;
}

// Serves the plain account form as well as the one reached from binding. The observer is removed
// first, so a later login does not end this page again unless a new flow registers it.
void JurvanNewLoginViewController::didLogin(const pf::Notification &)
{
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, AccountLoginViewControllerDidLoginNotification);
    didSignIn();
}

void JurvanNewLoginViewController::didSignIn()
{
    openAuthViewCallback();
    if (!FramePresenter::isPresented(this)) {
        // Uses the same choice of stack as the pushes did, so the registration or binding screens
        // are popped from the stack they were put on.
        if (pf::NavigationController *stack = currentNavigationController())
            stack->popToRootViewController(true);
    }
}

// Replaces the binding screens with the account form. For a stack of A, this page, binding and the
// request screen, with this page remembered, the index is 1, mid keeps the first 2 entries, and
// the result is A, this page, login.
void JurvanNewLoginViewController::userBindedLoginViewControllerRequestLogin(const pf::Notification &notification)
{
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, UserBindedLoginViewController::UserBindedLoginViewControllerRequestLoginNotification);
    pf::NavigationController *stack = currentNavigationController();
    if (!stack)
        return;
    QList<pf::ViewController *> controllers = stack->viewControllers();
    // If the remembered screen is gone the index is -1, and the login form goes on top of the
    // whole existing stack.
    const qsizetype referred = controllers.indexOf(m_referredPopToViewController.data());
    if (referred >= 0)
        controllers = controllers.mid(0, referred + 1);
    observe(AccountLoginViewControllerDidLoginNotification,
            &JurvanNewLoginViewController::didLogin);
    auto *login = new AccountLoginViewController;
    login->setTitle(title());
    // Carries the phone from the notification into the form, so it need not be typed again.
    login->setInputAccount(notification.userInfo().value(QStringLiteral("phone")).toString());
    controllers.append(login);
    // The list is set in one step, so going back from the form leads to the remembered screen and
    // not through the binding screens.
    stack->setViewControllers(controllers, true);
}
