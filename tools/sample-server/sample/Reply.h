#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>

#include <chrono>
#include <utility>

namespace sample {

// One HTTP reply as the server writes it: status, content type and the whole body, with any
// further header fields, and how the body goes out (by default at once, with its length).
struct Reply {
    Reply(int replyStatus = 200, QByteArray replyContentType = {}, QByteArray replyBody = {})
        : status(replyStatus), contentType(std::move(replyContentType)), body(std::move(replyBody))
    {
    }

    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Sent in chunks without announcing its length.
    bool chunked = false;
    // When set (not negative), the Content-Length sent whatever the body's size: a lying server.
    qint64 announcedLength = -1;
    // When set, the body goes out one byte at a time, this long before each.
    std::chrono::milliseconds bytePace{0};

    static Reply json(const QJsonValue &value, int status = 200);
    static Reply text(const QByteArray &text, int status = 200);
    static Reply error(int status, const QString &message);
    static Reply redirect(const QByteArray &location, int status = 302);
};

} // namespace sample
