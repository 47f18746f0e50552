#pragma once

#include <QString>
#include <QUrl>

// The application's own URL scheme, which the chat, microblog and payment platforms' apps open
// to hand their answers back, and the application id those platforms know the build by. Both
// belong to the installed build, so an application switch at run time changes neither. Any
// thread.
class AppScheme
{
public:
    AppScheme() = delete;

    // The portal id in a portal build; otherwise the resource configuration's "APPID".
    static QString appIdForSDK();
    // "comwelmapp<appIdForSDK>", in lower case as URL schemes are compared.
    static QString appScheme();
    static bool isAppSchemeURL(const QUrl &url);
};
