#pragma once

#include "Core/API/Transport/WelmClientContext.h"

// What the request road reads of the application: the app configuration's id and login type,
// the account's token and signed-in user, the build's portal id and date, and the VIP state.
// Program entry makes the configuration and the app state on the GUI thread first, then installs
// one of these.
class WelmAppClientContext : public WelmClientContext
{
public:
    QString appId() const override;
    QString userToken() const override;
    QString portalId() const override;
    QString buildDate() const override;
    int loginType() const override;
    QString loggedInUserId() const override;
    bool isVipNow() const override;
    void switchVipOff() override;
};
