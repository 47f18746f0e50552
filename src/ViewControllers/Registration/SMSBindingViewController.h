#pragma once

#include "ViewControllers/Registration/SMSRegisterViewController.h"

// Binding a signed-in user's phone by sending the SMS: the same screen, with the password step
// in place of the details step (so nickname and avatar are never sent).
class SMSBindingViewController : public SMSRegisterViewController
{
    Q_OBJECT

public:
    explicit SMSBindingViewController(const QString &phoneNumber = {}, QObject *parent = nullptr);

protected:
    void pushConfirmViewController() override;
    QString confirmingText() const override { return QStringLiteral("绑定中…"); }
    QString failureText() const override { return QStringLiteral("对不起，绑定失败，请重新来过"); }
};
