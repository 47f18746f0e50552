#include "Core/API/FacadeBase/JurvanServiceRefusal.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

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
