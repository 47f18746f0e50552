#pragma once

#include <QString>

// The WeChat client library as the application uses it before sharing, paying or signing in:
// registration with the application's key, and whether the WeChat app is on the device and can
// take requests. A real adapter wraps the vendor's library behind this interface. Every answer
// is given at once, on the calling thread.
class WXApiLibrary
{
public:
    virtual ~WXApiLibrary() = default;

    // False when the key is refused.
    virtual bool registerApp(const QString &appKey) = 0;
    virtual bool isWXAppInstalled() const = 0;
    // Whether the installed WeChat app takes requests of this library's version.
    virtual bool isWXAppSupportApi() const = 0;
};
