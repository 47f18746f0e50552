#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "ViewControllers/Registration/AccountFormViewController.h"
#include "ViewControllers/Registration/JurvanRegistrationStepViewDelegate.h"

// The base of every step screen: it holds the delegate the step reports to (each step narrows
// it to the protocol it needs) and hands the back button to it. The step never pops itself.
class JurvanRegistrationStepSuperViewController : public AccountFormViewController
{
    Q_OBJECT

public:
    explicit JurvanRegistrationStepSuperViewController(QObject *parent = nullptr);

    JurvanRegistrationStepViewDelegate *stepDelegate() const { return m_stepDelegate.get(); }

    // The delegate's navigationBackButtonTapped, when there is a delegate.
    void navigationLeftButtonTapped() override;

protected:
    void setStepDelegate(JurvanRegistrationStepViewDelegate *delegate) { m_stepDelegate = delegate; }
    // The delegate's nextStepButtonTapped with the form's action button as sender.
    void goOn();

private:
    pf::DelegatePointer<JurvanRegistrationStepViewDelegate> m_stepDelegate;
};
