#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace sample {

// One HTTP reply as the server writes it: status, content type, the whole body, and for a
// redirect its target.
struct Reply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QByteArray location;

    static Reply json(const QJsonValue &value, int status = 200);
    static Reply text(const QByteArray &text, int status = 200);
    static Reply error(int status, const QString &message);
    static Reply redirect(const QByteArray &location, int status = 302);
};

} // namespace sample
