#pragma once

#include "Vendors/WeChat/WXApiRequests.h"

#include <QString>
#include <QUrl>

class WXApiDelegate;

// The WeChat client library as the application uses it: registration with the application's
// key, whether the WeChat app is on the device and can take requests, sending a share, sign-in
// or payment request to it, and reading its answer from the URL it opens the application with.
// A real adapter wraps the vendor's library behind this interface. The checks answer at once on
// the calling thread; sending and reading answers happen on the GUI thread.
class WXApiLibrary
{
public:
    virtual ~WXApiLibrary() = default;

    // False when the key is refused.
    virtual bool registerApp(const QString &appKey) = 0;
    virtual bool isWXAppInstalled() const = 0;
    // Whether the installed WeChat app takes requests of this library's version.
    virtual bool isWXAppSupportApi() const = 0;

    // False when the request could not be handed to the WeChat app (no app, no registered key,
    // or a request the library refuses). A request that was handed over is answered later,
    // through a URL that the application passes to handleOpenURL.
    virtual bool sendReq(const WXBaseReq &request) = 0;
    // Whether the URL is a WeChat answer; when it is, the delegate gets it before this returns.
    virtual bool handleOpenURL(const QUrl &url, WXApiDelegate *delegate) = 0;
};
