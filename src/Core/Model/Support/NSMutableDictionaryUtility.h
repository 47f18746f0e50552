#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Setters for parameter dictionaries that skip nil, so callers never test each value.
class NSMutableDictionaryUtility
{
public:
    NSMutableDictionaryUtility() = delete;

    // Sets the value unless the value is nil (an invalid QVariant or a null QString) or the key is
    // null; an earlier entry under the key then stays. A null-object value is stored.
    static void safeSetObject(QVariantMap &map, const QVariant &value, const QString &key);
    // Stores the decimal text of the integer.
    static void setIntStr(QVariantMap &map, qint64 value, const QString &key);
};
