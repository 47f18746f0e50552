#pragma once

#include "Vendors/Weibo/SinaWeiboAuthData.h"

#include <QMetaType>
#include <QString>
#include <QUrl>

#include <memory>

class SinaWeiboDelegate;

// The microblog (Sina Weibo) client library's sign-in object as the application uses it: the
// account's sign-in, which the application may set (after a sign-in, or from its own stored
// copy) and clear, the single sign-on, the reading of the microblog app's answer from the URL
// it opens the application with, and the sign-out. A real adapter wraps the vendor's library
// behind this interface. GUI thread.
class SinaWeibo
{
public:
    static inline const QString ErrorDomain = QStringLiteral("SinaWeiboErrorDomain");

    virtual ~SinaWeibo() = default;

    virtual SinaWeiboAuthData authData() const = 0;
    // Empty data forgets the sign-in without ending the session at the platform.
    virtual void setAuthData(const SinaWeiboAuthData &data) = 0;
    // Ends the account's session on this device and forgets the sign-in.
    virtual void logOut() = 0;

    // Held, not owned, until set again (a delegate that goes away sets null first).
    virtual void setDelegate(SinaWeiboDelegate *delegate) = 0;
    virtual SinaWeiboDelegate *delegate() const = 0;
    // Starts the single sign-on; the delegate hears how it ended, on a later turn.
    virtual void logIn() = 0;
    // Whether the URL is the microblog app's answer; when it is, the delegate hears it before
    // this returns.
    virtual bool handleOpenURL(const QUrl &url) = 0;
};

Q_DECLARE_METATYPE(std::shared_ptr<SinaWeibo>)
