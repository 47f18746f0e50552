#include "Core/API/FacadeBase/FacadeParameters.h"

#include "Core/Model/Support/NSMutableDictionaryUtility.h"

QVariantMap FacadeParameters::withoutNil(Entries entries)
{
    QVariantMap parameters;
    for (const auto &[key, value] : entries)
        NSMutableDictionaryUtility::safeSetObject(parameters, value, key);
    return parameters;
}

QVariantMap FacadeParameters::untilFirstNil(Entries entries)
{
    QVariantMap parameters;
    for (const auto &[key, value] : entries) {
        if (value.isNull())
            break;
        parameters.insert(key, value);
    }
    return parameters;
}
