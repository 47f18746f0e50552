#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace sample {

// One HTTP reply as the server writes it: status, content type and the whole body.
struct Reply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;

    static Reply json(const QJsonValue &value, int status = 200);
    static Reply text(const QByteArray &text, int status = 200);
    static Reply error(int status, const QString &message);
};

} // namespace sample
