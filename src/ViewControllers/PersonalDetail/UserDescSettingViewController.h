#pragma once

#include "ViewControllers/PersonalDetail/UserInfoSettingBaseViewController.h"

#include <QString>

// The bio editor "编辑个人简介": up to 50 characters in a field two rows high; an empty bio is sent.
class UserDescSettingViewController : public UserInfoSettingBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userDesc READ userDesc WRITE setUserDesc)

public:
    explicit UserDescSettingViewController(QObject *parent = nullptr);
    explicit UserDescSettingViewController(const QString &value, QObject *parent = nullptr);

    QString userDesc() const { return m_userDesc; }
    void setUserDesc(const QString &value) { m_userDesc = value; }

protected:
    WelmRequestOperation::Ptr sendText(const QString &text, SaveCompletion completion) override;
    UserInfoFieldRules::Prefill prefill() const override;

private:
    QString m_userDesc;
};
