/*
 * Writes request parameters in the text forms the commerce calls share, leaving out sizes and
 * lists that carry nothing.
 */
#include "Core/API/CommerceParameters.h"

#include "Core/Utilities/NSMutableDictionaryUtility.h"

void CommerceParameters::setPageSize(QVariantMap &parameters, qint32 size)
{
    if (size > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, size, SizeKey);
}

void CommerceParameters::setPage(QVariantMap &parameters, const QString &offset, qint32 size)
{
    NSMutableDictionaryUtility::safeSetObject(parameters, offset, OffsetKey);
    setPageSize(parameters, size);
}

void CommerceParameters::setSwitch(QVariantMap &parameters, bool on, const QString &key)
{
    // Off is written as "0" rather than left out, so the key is present either way.
    parameters.insert(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void CommerceParameters::setJoined(QVariantMap &parameters, const QStringList &list, const QString &separator,
                                   const QString &key)
{
    // The ids 3 and 5 with a comma become "3,5". An empty list leaves the map untouched, including
    // a value already under the key.
    if (!list.isEmpty())
        parameters.insert(key, list.join(separator));
}
