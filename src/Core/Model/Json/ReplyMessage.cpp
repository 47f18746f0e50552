#include "Core/Model/Json/ReplyMessage.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

QString ReplyMessage::textOr(const QJsonValue &reply, const QString &fallback)
{
    const QString message =
        reply.isObject() ? JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]) : QString();
    return message.isEmpty() ? fallback : message;
}
