#pragma once

#include "ViewControllers/Registration/PhoneBindingViewController.h"

// Registration of a new account by phone: after the code is accepted the details step (avatar,
// nickname, password), then "member/create" signs the new member in.
class PhoneRegisterViewController : public PhoneBindingViewController
{
    Q_OBJECT

public:
    explicit PhoneRegisterViewController(QObject *parent = nullptr);

    // Only what a code request or verification stored.
    QString phoneNumber() const override { return storedPhoneNumber(); }
    void nextStepButtonTapped(QObject *sender) override;

protected:
    void pushConfirmViewController() override;
};
