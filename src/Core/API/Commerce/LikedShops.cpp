/*
 * Collects the keys of a status reply whose values are non-zero numbers, so {"code":0,"7":1,"8":0}
 * gives a set holding only "7".
 */
#include "Core/API/Commerce/LikedShops.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>

std::optional<QSet<QString>> LikedShops::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject())
        return std::nullopt;
    QSet<QString> liked;
    const QJsonObject entries = reply.toObject();
    // The keys are the shop ids themselves, so "code" has to be skipped by name.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry.key() != QLatin1String("code") && JurvanAPIUtil::numberOrNilOfData(entry.value()).value_or(0) != 0)
            liked.insert(entry.key());
    return liked;
}
