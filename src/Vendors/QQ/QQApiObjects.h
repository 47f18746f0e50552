#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

// The values the QQ client library and the application hand each other.

// A finished QQ sign-in. The token is a secret: never logged, never stored in the clear.
struct QQSignInData
{
    QString accessToken;
    QString openId;
    QDateTime expirationDate;
};

// The answer of a QQ web API request (the user information): its return code (0 success), the
// decoded reply and the platform's error text.
struct QQApiResponse
{
    int retCode = 0;
    QJsonObject jsonResponse;
    QString errorMsg;
};

// A news message to share: link, title, description and a preview picture (JPEG bytes).
struct QQNewsMessage
{
    QString url;
    QString title;
    QString description;
    QByteArray previewImageData;
};

// The QQ app's answer to a share: "result" "0" when shared, with the platform's error text.
struct QQBaseResp
{
    QString result;
    QString errorDescription;
};

Q_DECLARE_METATYPE(QQApiResponse)
