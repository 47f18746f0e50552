#pragma once

#include "Vendors/QQ/QQApiObjects.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QQApiInterfaceDelegate;
class QQSessionDelegate;

// The QQ client library as the application uses it: its sign-in (authorisation with a set of
// permissions, then the user-information request), the sharing of news messages to the QQ app,
// and the reading of the QQ app's answers from the URL it opens the application with. A real
// adapter wraps the vendor's library behind this interface. GUI thread, except the checks.
class QQClientLibrary
{
public:
    // What sending a share answers.
    static constexpr int SendSucceeded = 0;
    static constexpr int QQNotInstalled = 1;
    static constexpr int MessageRefused = 2;

    virtual ~QQClientLibrary() = default;

    // False for an empty id.
    virtual bool registerApp(const QString &appId) = 0;
    // Any thread.
    virtual bool isQQInstalled() const = 0;

    // The delegate hears the sign-in and the user information; it is held, not owned, until set
    // again (a delegate that goes away sets null first).
    virtual void setSessionDelegate(QQSessionDelegate *delegate) = 0;
    virtual QQSessionDelegate *sessionDelegate() const = 0;
    // False when the sign-in cannot start; otherwise the session delegate hears how it went.
    virtual bool authorize(const QStringList &permissions) = 0;
    // The last sign-in; empty before one.
    virtual QQSignInData signInData() const = 0;
    // False when the request cannot start (no sign-in); otherwise the session delegate gets
    // the response on a later turn.
    virtual bool getUserInfo() = 0;

    // SendSucceeded, or why the message was not handed to the QQ app.
    virtual int sendNews(const QQNewsMessage &message) = 0;
    // Whether the URL is a QQ answer; when it is, the answer reaches the session delegate (a
    // sign-in) or the given delegate (a share) before this returns.
    virtual bool handleOpenURL(const QUrl &url, QQApiInterfaceDelegate *delegate) = 0;
};
