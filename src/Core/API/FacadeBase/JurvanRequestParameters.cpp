#include "Core/API/FacadeBase/JurvanRequestParameters.h"

#include "Core/Model/Support/NSMutableDictionaryUtility.h"

void JurvanRequestParameters::setFlag(QVariantMap &parameters, bool flag, const QString &key)
{
    parameters.insert(key, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

void JurvanRequestParameters::setMoney(QVariantMap &parameters, Money amount, const QString &key)
{
    parameters.insert(key, amount.toText());
}

void JurvanRequestParameters::setPositive(QVariantMap &parameters, qint64 value, const QString &key)
{
    if (value > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, value, key);
}

void JurvanRequestParameters::setPage(QVariantMap &parameters, const QString &offset, qint64 size)
{
    NSMutableDictionaryUtility::safeSetObject(parameters, offset, QStringLiteral("offset"));
    setPositive(parameters, size, QStringLiteral("size"));
}

QString JurvanRequestParameters::joined(const std::optional<QStringList> &ids, const QString &separator)
{
    if (!ids)
        return QString();
    const QString text = ids->join(separator);
    // An empty list is an empty text, not nil: the server gets the key with nothing in it.
    return text.isNull() ? QStringLiteral("") : text;
}
