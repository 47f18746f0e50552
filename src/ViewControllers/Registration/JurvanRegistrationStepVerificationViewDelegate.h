#pragma once

#include "ViewControllers/Registration/JurvanRegistrationStepViewDelegate.h"

// The delegate of the code step: the code typed, and the resend line (optional).
class JurvanRegistrationStepVerificationViewDelegate : public virtual JurvanRegistrationStepViewDelegate
{
public:
    virtual QString inputAuthCode() const = 0;
    virtual void setInputAuthCode(const QString &inputAuthCode) = 0;
    virtual void resendSMSViewTapped(QObject *sender) { (void)sender; }
};
