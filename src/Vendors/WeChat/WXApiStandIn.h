#pragma once

#include "Vendors/WeChat/WXApiLibrary.h"
#include "Vendors/WeChat/WXBaseResp.h"

#include <QList>
#include <QMutex>
#include <QString>

// Our own stand-in for the closed WeChat client library, which cannot be had here. It keeps the
// registered key as that library does and, by default, answers honestly for a device without
// the WeChat app: nothing is installed, so no request is taken. Tests (and a developer's build)
// can say the app is installed; the stand-in then plays the WeChat app: it takes a request the
// library would take (checked against the library's size limits), and answers it on a later turn
// by opening the application's callback URL ("<key>://<kind>?errCode=…") with the answer set
// here. Nothing leaves the process. The checks are safe from any thread; sending and reading
// answers happen on the GUI thread.
class WXApiStandIn : public WXApiLibrary
{
public:
    // The library's limits on a web-page message.
    static constexpr qsizetype MaxTitleBytes = 512;
    static constexpr qsizetype MaxDescriptionBytes = 1024;
    static constexpr qsizetype MaxThumbBytes = 32 * 1024;
    static constexpr qsizetype MaxTextBytes = 10 * 1024;

    bool registerApp(const QString &appKey) override;
    bool isWXAppInstalled() const override;
    bool isWXAppSupportApi() const override { return isWXAppInstalled(); }
    bool sendReq(const WXBaseReq &request) override;
    bool handleOpenURL(const QUrl &url, WXApiDelegate *delegate) override;

    // Null until a key was registered.
    QString registeredAppKey() const;
    void setInstalled(bool installed);
    // How the WeChat app answers the next requests: the error code and text, and the code a
    // sign-in answer carries.
    void setAnswer(int errCode, const QString &errStr = QString());
    void setAuthCode(const QString &code);
    // The requests taken, oldest first.
    QList<WXBaseReq> sentRequests() const;

private:
    // Within the library's limits.
    static bool isAcceptable(const WXBaseReq &request);
    // The URL that answers a request of that kind, with the answer set now.
    QUrl answerURL(WXBaseResp::Kind kind, const QString &state) const;

    mutable QMutex m_mutex;
    QString m_appKey;
    bool m_installed = false;
    int m_errCode = WXBaseResp::WXSuccess;
    QString m_errStr;
    QString m_authCode;
    QList<WXBaseReq> m_sent;
};
