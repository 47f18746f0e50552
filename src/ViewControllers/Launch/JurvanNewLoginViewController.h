#pragma once

#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/Launch/JurvanVendorsListViewDelegate.h"
#include "ViewControllers/Shared/OpenAuth/SocialSignInFailure.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <optional>
#include "ViewControllers/Launch/JurvanVendorsListView.h"

class JurvanHeaderFooterView;
class JurvanVendor;
class JurvanVendorsListView;

namespace pf {
class Notification;
class NavigationController;
} // namespace pf

// "登录": the page shown whenever an action needs a signed-in user (presented, inside a tab's
// login gate, or pushed). It signs in through a social vendor (the application delegate's
// bridges, or the vendor's web page), opens the account login form, and starts registration by
// phone ("注册"). It closes when a sign-in succeeds and leads to phone binding when the server
// asks for it; the flows it starts come back to the screen that was on top when they began.
class JurvanNewLoginViewController : public JurvanScrollViewController, public JurvanVendorsListViewDelegate
{
    Q_OBJECT

public:
    static inline const QString BindingText = QStringLiteral("绑定中…");
    static inline const QString MicroblogUnavailableText = QStringLiteral("新浪微博登录暂不可用，请用其他方式登录");

    explicit JurvanNewLoginViewController(const QString &nibName = {}, QObject *parent = nullptr);
    ~JurvanNewLoginViewController() override;

    pf::ViewController *referredPopToViewController() const { return m_referredPopToViewController; }
    JurvanVendorsListView *vendorsListView() const { return m_vendorsListView; }
    // The stored vendors less WeChat and QQ where their client is not usable.
    static QList<std::shared_ptr<JurvanVendor>> usableVendors();

    pf::NavigationController *currentNavigationController() const;
    void loginButtonTapped();
    void pushAccountLoginViewController();
    void pushRegisterViewController();
    void pushPhoneBindingSocialViewControllerWithTargetId(const QString &targetId);
    void vendorAuthorizeWithVendor(const std::shared_ptr<JurvanVendor> &vendor);
    // The end of every successful sign-in: the toast goes, a presented page closes.
    void openAuthViewCallback();

    void navigationLeftButtonTapped() override;
    void navigationRightButtonTapped() override { pushRegisterViewController(); }
    void vendorsListViewDidSelectVendorText(JurvanVendorsListView *listView,
                                            const std::shared_ptr<JurvanVendor> &vendor) override;

protected:
    void loadNavigationRightButton() override;
    void loadScrollSubviews() override;
    void viewDidLoad() override;

private:
    JurvanHeaderFooterView *headerViewWithText(const QString &text, const QMarginsF &inset) const;
    void loadLoginHeaderView();
    void loadVendorsListView();
    void loadRegisterHeaderView();
    void loadLoginButton();
    void socialAuthorize(SocialSignInFailure::Vendor vendor);
    void socialSignInFinished(SocialSignInFailure::Vendor vendor, const QVariantMap &result,
                              const std::optional<pf::Error> &error);
    void observe(const QString &name, void (JurvanNewLoginViewController::*handler)(const pf::Notification &));
    void openAuthViewControllerRequestBindingTargetId(const pf::Notification &notification);
    void didBind(const pf::Notification &notification);
    void didLogin(const pf::Notification &notification);
    // The last step of every sign-in: closes a presented page, else pops its stack to the root.
    void didSignIn();
    void userBindedLoginViewControllerRequestLogin(const pf::Notification &notification);

    QPointer<pf::ViewController> m_referredPopToViewController;
    QPointer<JurvanVendorsListView> m_vendorsListView;
    QPointer<pf::ViewController> m_openAuthStack;
};
