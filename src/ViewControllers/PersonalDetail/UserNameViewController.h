#pragma once

#include "ViewControllers/PersonalDetail/UserInfoSettingBaseViewController.h"

#include <QString>

// The nickname editor "编辑昵称": up to 30 characters, not blank; the server may refuse a name with
// its reason.
class UserNameViewController : public UserInfoSettingBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName WRITE setUserName)

public:
    explicit UserNameViewController(QObject *parent = nullptr);
    explicit UserNameViewController(const QString &value, QObject *parent = nullptr);

    QString userName() const { return m_userName; }
    void setUserName(const QString &value) { m_userName = value; }

protected:
    WelmRequestOperation::Ptr sendText(const QString &text, SaveCompletion completion) override;
    UserInfoFieldRules::Prefill prefill() const override;

private:
    QString m_userName;
};
