#pragma once

#include "ViewControllers/Registration/UserBindedBaseViewController.h"

// The account that owns the phone belongs to this application: the user may sign in with the
// phone instead (UserBindedLoginViewControllerRequestLoginNotification, {"phone": …}), or go back
// and bind another number.
class UserBindedLoginViewController : public UserBindedBaseViewController
{
    Q_OBJECT

public:
    static inline const QString UserBindedLoginViewControllerRequestLoginNotification =
        QStringLiteral("UserBindedLoginViewControllerRequestLoginNotification");

    explicit UserBindedLoginViewController(QObject *parent = nullptr);

    void buttonTapped() override;
    void handleRebindTap() override;

protected:
    void reloadCellViews() override;
};
