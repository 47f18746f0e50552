#pragma once

#include "ViewControllers/Registration/PhoneBindingViewController.h"

#include <QString>

#include <memory>

class JurvanUser;

// The phone check that completes a sign-in through a social platform: the code is sent even to a
// number in use ("send" 1); when a reply names an account that already owns the phone, the user
// is shown that account (a login with the phone for one of this application, a rebind for one of
// another application) instead of the password step. The bind call finishes the sign-in, which is
// announced as AccountLoginViewControllerDidLoginNotification. Leaving asks first and forgets the
// social sign-in.
class PhoneBindingSocialViewController : public PhoneBindingViewController
{
    Q_OBJECT

public:
    static inline const QString GiveUpText = QStringLiteral("是否放弃注册？");

    explicit PhoneBindingSocialViewController(QObject *parent = nullptr);

    QString memberBindTargetId() const { return m_memberBindTargetId; }
    void setMemberBindTargetId(const QString &targetId) { m_memberBindTargetId = targetId; }
    QString retrievedTargetId() const { return m_retrievedTargetId; }
    std::shared_ptr<JurvanUser> retrievedOthUser() const { return m_retrievedOthUser; }
    QString retrievedOthAppId() const { return m_retrievedOthAppId; }

    void navigationLeftButtonTapped() override;
    void nextStepButtonTapped(QObject *sender) override;
    // "othUser" of a reply: the account (and its application) that owns the phone; absent values
    // leave the earlier ones.
    void refreshOthUserFromData(const QJsonObject &data);
    void pushAppropriateUserBindedViewControllerWithData(const QJsonObject &data);

protected:
    void viewDidLoad() override;
    void loadScrollSubviews() override;
    void loadNextButton() override;
    void setNextButtonToEnable() override;
    bool shouldForceSendSMS() const override { return true; }
    void didSendSMSSucceedWithData(const QJsonObject &data) override;
    void didSendSMSFailedWithData(const QJsonObject &data, const std::optional<pf::Error> &error) override;
    void didVerifyAuthCodeSucceedWithData(const QJsonObject &data) override;
    void popToPreviousViewController() override;

private:
    void addLine(const QString &text, qreal fontSize);
    static QString targetIdOf(const QJsonObject &data);

    QString m_memberBindTargetId;
    QString m_retrievedTargetId;
    std::shared_ptr<JurvanUser> m_retrievedOthUser;
    QString m_retrievedOthAppId;
};
