#pragma once

#include <memory>

class SinaWeibo;

namespace pf {
class Window;
} // namespace pf

// What the account and session code and the alert toasts ask of the application delegate: its
// microblog client object, the clearing of the stored microblog sign-in, and its main window. Core cannot reach the application
// layer, so the delegate implements this and installs itself at launch; until then the default
// (DefaultAppDelegateServices) does the same work with the vendor stand-ins. GUI thread.
class JurvanAppDelegateServices
{
public:
    virtual ~JurvanAppDelegateServices() = default;

    // The microblog client, made on first use; never null.
    virtual std::shared_ptr<SinaWeibo> sinaweibo() = 0;
    // Removes this application's stored microblog sign-in data.
    virtual void removeSSOSinaAuthData() = 0;
    // Clears the sign-in (tokens, expiry, user id) that the microblog client holds in memory.
    virtual void resetSinaSSOObject() = 0;
    // The application's main window, made at launch; null while there is none.
    virtual pf::Window *window() = 0;

    // Null puts the default back.
    static void install(std::shared_ptr<JurvanAppDelegateServices> services);
    static std::shared_ptr<JurvanAppDelegateServices> current();
};
