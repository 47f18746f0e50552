#pragma once

#include "Vendors/WeChat/WXApiLibrary.h"

#include <QMutex>
#include <QString>

// Our own stand-in for the closed WeChat client library, which cannot be had here. It keeps the
// registered key as that library does, and it answers honestly for a device without the WeChat
// app: nothing is installed, so nothing can take a request. Safe from any thread.
class WXApiStandIn : public WXApiLibrary
{
public:
    bool registerApp(const QString &appKey) override;
    bool isWXAppInstalled() const override { return false; }
    bool isWXAppSupportApi() const override { return false; }

    // Null until a key was registered.
    QString registeredAppKey() const;

private:
    mutable QMutex m_mutex;
    QString m_appKey;
};
