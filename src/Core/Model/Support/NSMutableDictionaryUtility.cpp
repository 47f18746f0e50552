#include "Core/Model/Support/NSMutableDictionaryUtility.h"

void NSMutableDictionaryUtility::safeSetObject(QVariantMap &map, const QVariant &value,
                                               const QString &key)
{
    const bool nilString = value.typeId() == QMetaType::QString && value.toString().isNull();
    if (key.isNull() || !value.isValid() || nilString)
        return;
    map.insert(key, value);
}

void NSMutableDictionaryUtility::setIntStr(QVariantMap &map, qint64 value, const QString &key)
{
    safeSetObject(map, QString::number(value), key);
}
