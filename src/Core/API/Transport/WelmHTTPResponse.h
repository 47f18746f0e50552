#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

// The head of an HTTP reply as the response check sees it.
struct WelmHTTPResponse
{
    QUrl url;
    int statusCode = 0;
    QList<QNetworkReply::RawHeaderPair> headers;

    static WelmHTTPResponse fromReply(const QNetworkReply &reply);

    // Header names compare without regard to case, as HTTP has it.
    bool hasHeader(const QByteArray &name) const;
    QByteArray header(const QByteArray &name) const;
    // The content type without its parameters, in lower case ("application/json").
    QString mimeType() const;
};
