#include "sample/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sample {

Reply Reply::json(const QJsonValue &value, int status)
{
    QByteArray body;
    if (value.isArray() || value.isObject()) {
        body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                               : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    } else {
        // A bare value (some paths answer a lone number): written as the one element of a list,
        // without the brackets.
        body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    }
    return {status, "application/json; charset=utf-8", body};
}

Reply Reply::text(const QByteArray &text, int status)
{
    return {status, "text/plain; charset=utf-8", text};
}

Reply Reply::error(int status, const QString &message)
{
    return json(QJsonObject{{"code", status}, {"message", message}}, status);
}

Reply Reply::redirect(const QByteArray &location, int status)
{
    Reply reply(status, "text/plain; charset=utf-8");
    reply.headers.append({QByteArrayLiteral("Location"), location});
    return reply;
}

} // namespace sample
