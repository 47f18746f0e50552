#pragma once

#include "ViewControllers/PersonalDetail/UserInfoSettingBaseViewController.h"

#include <QString>

// The address editor, titled with the configured address label ("哪栋楼" by default): up to 10
// characters; an empty address is sent. With no address under the default label the field
// starts with "号楼", the cursor before it.
class UserAddrSettingViewController : public UserInfoSettingBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userAddr READ userAddr WRITE setUserAddr)

public:
    explicit UserAddrSettingViewController(QObject *parent = nullptr);
    explicit UserAddrSettingViewController(const QString &value, QObject *parent = nullptr);

    QString userAddr() const { return m_userAddr; }
    void setUserAddr(const QString &value) { m_userAddr = value; }

protected:
    WelmRequestOperation::Ptr sendText(const QString &text, SaveCompletion completion) override;
    UserInfoFieldRules::Prefill prefill() const override;

private:
    QString m_userAddr;
};
