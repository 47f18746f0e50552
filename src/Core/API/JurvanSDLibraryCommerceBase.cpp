#include "Core/API/JurvanSDLibraryCommerceBase.h"

#include "Core/Utilities/NSMutableDictionaryUtility.h"

JurvanSDLibraryCommerceBase::OperationPtr JurvanSDLibraryCommerceBase::getWithRequired(const QString &path,
                                                                                       const QString &key,
                                                                                       const QString &value,
                                                                                       CompletionBlock completion)
{
    if (value.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(path, {{key, value}}, std::move(completion));
}

JurvanSDLibraryCommerceBase::OperationPtr JurvanSDLibraryCommerceBase::secPostWithRequired(const QString &path,
                                                                                           const QString &key,
                                                                                           const QString &value,
                                                                                           CompletionBlock completion)
{
    if (value.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().SECPOSTOperationOfPath(path, {{key, value}}, std::move(completion));
}

void JurvanSDLibraryCommerceBase::setPage(QVariantMap &parameters, const QString &offset, qint32 size)
{
    NSMutableDictionaryUtility::safeSetObject(parameters, offset, OffsetKey);
    if (size > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
}

void JurvanSDLibraryCommerceBase::setSwitch(QVariantMap &parameters, bool on, const QString &key)
{
    parameters.insert(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void JurvanSDLibraryCommerceBase::setJoined(QVariantMap &parameters, const QStringList &list,
                                            const QString &separator, const QString &key)
{
    if (!list.isEmpty())
        parameters.insert(key, list.join(separator));
}
