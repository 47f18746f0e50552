#pragma once

#include <QVariantMap>

class JurvanOpenAuthView;

// The outcome of a vendor's sign-in page.
class JurvanOpenAuthViewDelegate
{
public:
    virtual ~JurvanOpenAuthViewDelegate() = default;
    // Signed in (the token stored and the user refreshed), or refused with {"error": words}.
    virtual void openAuthViewDidAuthenticate(bool authenticated, const QVariantMap &userInfo) = 0;
    // The server asks for a phone binding; the user info holds "targetId" when one was named.
    virtual void openAuthViewRequestPhoneBinding(JurvanOpenAuthView *authView, const QVariantMap &userInfo) = 0;
};
