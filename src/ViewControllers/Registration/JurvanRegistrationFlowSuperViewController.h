#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Registration/JurvanRegistrationFlowViewDelegate.h"
#include "ViewControllers/Registration/JurvanRegistrationStepViewDelegate.h"
#include "ViewControllers/Registration/SMSResendWindow.h"

#include <QDateTime>
#include <QPointer>

// The base of a flow of step screens over an existing navigation stack. The flow pushes itself
// (showing a picture of the screen it started from) and then its first step; it is the delegate
// of its steps, keeps what they hand over, and tells its own delegate when it ends. finishFlow
// takes the flow and every step off the stack in one pop. The stack owns the flow while it is
// on it.
class JurvanRegistrationFlowSuperViewController : public pf::ViewController,
                                                  public virtual JurvanRegistrationStepViewDelegate
{
    Q_OBJECT

public:
    explicit JurvanRegistrationFlowSuperViewController(pf::NavigationController *navigationController,
                                                       QObject *parent = nullptr);

    pf::NavigationController *internalNavigationController() const { return m_internalNavigationController; }
    pf::ViewController *navigationStatusViewController() const { return m_navigationStatusViewController; }
    JurvanRegistrationFlowViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanRegistrationFlowViewDelegate *delegate) { m_delegate = delegate; }
    qint64 flowStatus() const { return m_flowStatus; }

    // Status 0, the flow pushed without animation, then its first step with.
    void startFlow();
    void finishFlow();
    // The first step, made by the subclass once; none in the base.
    virtual pf::ViewController *startViewController() { return nullptr; }
    // Whether the flow still stands on its stack (replies that come later are not handled).
    bool isOnStack() const;

    bool canResendSMSWithDate(const QDateTime &date) const { return m_resendWindow.canResend(date); }
    double remainIntervalForResendWithDate(const QDateTime &date) const { return m_resendWindow.remainInterval(date); }

    // JurvanRegistrationStepViewDelegate
    void navigationBackButtonTapped(QObject *sender) override;
    void nextStepButtonTapped(QObject *sender) override { (void)sender; }
    QString phoneNumber() const override { return m_phoneNumber; }
    void setPhoneNumber(const QString &phoneNumber) override { m_phoneNumber = phoneNumber; }
    QString password() const override { return m_password; }
    void setPassword(const QString &password) override { m_password = password; }

protected:
    void loadView() override;
    void setFlowStatus(qint64 status) { m_flowStatus = status; }
    // Opened by the subclass when a code request was accepted.
    SMSResendWindow &resendWindow() { return m_resendWindow; }
    pf::ViewController *topViewController() const;
    // Pushes a step over the flow with animation.
    void pushStep(pf::ViewController *step);

private:
    QPointer<pf::NavigationController> m_internalNavigationController;
    QPointer<pf::ViewController> m_navigationStatusViewController;
    pf::DelegatePointer<JurvanRegistrationFlowViewDelegate> m_delegate;
    qint64 m_flowStatus = 0;
    SMSResendWindow m_resendWindow;
    QString m_phoneNumber;
    QString m_password;
};
