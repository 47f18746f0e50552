#include "Core/API/JurvanParameters.h"

#include "Core/Utilities/NSMutableDictionaryUtility.h"

QVariantMap JurvanParameters::given(std::initializer_list<Entry> entries)
{
    QVariantMap parameters;
    for (const auto &[key, value] : entries)
        NSMutableDictionaryUtility::safeSetObject(parameters, value, key);
    return parameters;
}
