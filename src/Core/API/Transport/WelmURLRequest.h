#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QUrl>

// A request ready to send: URL and headers, the method and the body (empty for GET).
struct WelmURLRequest
{
    QNetworkRequest request;
    QByteArray method;
    QByteArray body;

    QUrl url() const { return request.url(); }
};
