#include "sample/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sample {

Reply Reply::json(const QJsonValue &value, int status)
{
    QJsonDocument document;
    if (value.isArray())
        document.setArray(value.toArray());
    else
        document.setObject(value.toObject());
    return {status, "application/json; charset=utf-8", document.toJson(QJsonDocument::Compact)};
}

Reply Reply::text(const QByteArray &text, int status)
{
    return {status, "text/plain; charset=utf-8", text};
}

Reply Reply::error(int status, const QString &message)
{
    return json(QJsonObject{{"code", status}, {"message", message}}, status);
}

} // namespace sample
