#include "Core/API/FacadeBase/JurvanServiceRefusal.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>
#include <QString>

bool JurvanServiceRefusal::isRefusal(const QJsonValue &reply)
{
    for (const QString &key : {QStringLiteral("result"), QStringLiteral("code")}) {
        const QJsonValue entry = reply[key];
        if (!entry.isUndefined() && JurvanAPIUtil::numberOrNilOfData(entry) != 0)
            return true;
    }
    return false;
}

bool JurvanServiceRefusal::isAcceptance(const QJsonValue &reply)
{
    const QJsonObject dictionary = reply.toObject();
    const bool answered = dictionary.contains(QStringLiteral("result")) || dictionary.contains(QStringLiteral("code"));
    return reply.isObject() && answered && !isRefusal(reply);
}
