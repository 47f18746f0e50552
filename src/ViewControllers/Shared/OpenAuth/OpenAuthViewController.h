#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/OpenAuth/JurvanOpenAuthViewDelegate.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/OpenAuth/JurvanOpenAuthView.h"

class JVNavigationBar;
class JurvanOpenAuthView;
class JurvanVendor;

// The page on which a user signs in through a vendor's web page ("以下页面由…提供"), presented
// in a stack of its own. Success closes it and, once it has gone, runs the callback with the user
// info; a refusal shows its words for 2 s and then closes it; "关闭" closes it and runs the cancel
// block; a request for a phone binding is announced with
// OpenAuthViewControllerRequestBindingTargetIdNotification, whose observer closes the page.
// Registered by class name, so that the sharing functions open it with the vendor ("vendor").
class OpenAuthViewController : public pf::ViewController, public JurvanOpenAuthViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr vendor READ vendorRecord WRITE setVendorRecord)

public:
    using Callback = std::function<void(const QVariantMap &userInfo)>;

    static inline const QString OpenAuthViewControllerRequestBindingTargetIdNotification =
        QStringLiteral("OpenAuthViewControllerRequestBindingTargetIdNotification");
    static inline const QString RefusedText = QStringLiteral("授权失败");

    // Openers other than the landing page give no callback.
    explicit OpenAuthViewController(Callback callback = {}, QVariantMap userInfo = {}, QObject *parent = nullptr);

    std::shared_ptr<JurvanVendor> vendor() const { return m_vendor; }
    void setVendor(const std::shared_ptr<JurvanVendor> &vendor) { m_vendor = vendor; }
    pf::CodingPtr vendorRecord() const;
    void setVendorRecord(const pf::CodingPtr &record);
    void setCancelAuthBlock(std::function<void()> block) { m_cancelAuthBlock = std::move(block); }
    bool isAuthenticated() const { return m_authenticated; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    JurvanOpenAuthView *openAuthView() const { return m_openAuthView; }

    void cancelButtonTapped();

    void openAuthViewDidAuthenticate(bool authenticated, const QVariantMap &userInfo) override;
    void openAuthViewRequestPhoneBinding(JurvanOpenAuthView *authView, const QVariantMap &userInfo) override;

protected:
    void loadView() override;
    void viewDidDisappear(bool animated) override;

private:
    void initNavigationBar();
    void setNavigationBarToBundleStatus();
    void initSubviews();
    void performAction();

    Callback m_callback;
    QVariantMap m_userInfo;
    std::shared_ptr<JurvanVendor> m_vendor;
    std::function<void()> m_cancelAuthBlock;
    bool m_authenticated = false;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<JurvanOpenAuthView> m_openAuthView;
};
