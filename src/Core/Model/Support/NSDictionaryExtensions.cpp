#include "Core/Model/Support/NSDictionaryExtensions.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

QString NSDictionaryExtensions::stringObjForKey(const QJsonObject &dictionary, const QString &key)
{
    return JurvanAPIUtil::stringOrNilOfData(dictionary.value(key));
}
