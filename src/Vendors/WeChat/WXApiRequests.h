#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// The requests the application sends through the WeChat client library, as that library's
// request objects carry them.

// A web-page message: its link, title, description and thumbnail (image bytes).
struct WXMediaMessage
{
    QString title;
    QString description;
    QByteArray thumbData;
    QString webpageUrl;
};

// A share: a text message when `bText` is set, else the media message; to a chat or Moments.
struct SendMessageToWXReq
{
    static constexpr int WXSceneSession = 0;
    static constexpr int WXSceneTimeline = 1;

    bool bText = false;
    QString text;
    WXMediaMessage message;
    int scene = WXSceneSession;
};

// A sign-in: the permissions asked for and a text that comes back unchanged with the answer.
struct SendAuthReq
{
    QString scope;
    QString state;
};

// A payment the server prepared: its ids, nonce, time stamp, package and the server's signature.
struct PayReq
{
    QString openID;
    QString partnerId;
    QString prepayId;
    QString nonceStr;
    quint32 timeStamp = 0;
    QString package;
    QString sign;
};

using WXBaseReq = std::variant<SendMessageToWXReq, SendAuthReq, PayReq>;
