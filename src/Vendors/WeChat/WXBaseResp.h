#pragma once

#include <QMetaType>
#include <QString>

// The WeChat app's answer to a request, as the library hands it to the application's delegate:
// the kind of request it answers, the error code (0 success) and text, and what the kind adds
// (a sign-in's code and state, a payment's return key).
struct WXBaseResp
{
    enum class Kind { Message, Auth, Pay };

    static constexpr int WXSuccess = 0;
    static constexpr int WXErrCodeCommon = -1;
    static constexpr int WXErrCodeUserCancel = -2;
    static constexpr int WXErrCodeSentFail = -3;
    static constexpr int WXErrCodeAuthDeny = -4;

    Kind kind = Kind::Message;
    int errCode = WXSuccess;
    QString errStr;
    // A sign-in's code is a secret: it is never logged.
    QString code;
    QString state;
    QString returnKey;
};

Q_DECLARE_METATYPE(WXBaseResp)
