#pragma once

#include <QString>

#include <memory>

// What the request road reads of the application's state on every call: the application id,
// the user's token, the build's portal id and build date, the login type, the signed-in user
// and the VIP state. The configuration and account layer implements it and installs one at
// launch; until then current() is a context that knows nothing (no application id, no token,
// login type 0, nobody signed in, no VIP). Implementations answer from any thread; switchVipOff
// is called on the main thread.
class WelmClientContext
{
public:
    virtual ~WelmClientContext() = default;

    virtual QString appId() const = 0;
    // A secret: sent as a header, never logged.
    virtual QString userToken() const = 0;
    // Empty outside portal builds.
    virtual QString portalId() const = 0;
    virtual QString buildDate() const = 0;
    // 0 when users bind a social account, non-zero when they sign in as members.
    virtual int loginType() const = 0;
    // The signed-in user's id; a null QString for nobody or the anonymous device user.
    virtual QString loggedInUserId() const = 0;
    virtual bool isVipNow() const = 0;
    virtual void switchVipOff() = 0;

    static void install(std::shared_ptr<WelmClientContext> context);
    static std::shared_ptr<WelmClientContext> current();
};
