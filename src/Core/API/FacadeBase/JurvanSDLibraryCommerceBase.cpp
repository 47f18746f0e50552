#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"

JurvanSDLibraryCommerceBase::OperationPtr JurvanSDLibraryCommerceBase::getWithRequired(const QString &path,
                                                                                       const QString &key,
                                                                                       const QString &value,
                                                                                       CompletionBlock completion)
{
    if (value.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(path, {{key, value}}, std::move(completion));
}

JurvanSDLibraryCommerceBase::OperationPtr JurvanSDLibraryCommerceBase::changeWithRequired(const QString &path,
                                                                                          const QString &key,
                                                                                          const QString &value,
                                                                                          CompletionBlock completion)
{
    if (value.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPathSentOnce(path, {{key, value}}, std::move(completion));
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

void JurvanSDLibraryCommerceBase::setJoined(QVariantMap &parameters, const QStringList &list,
                                            const QString &separator, const QString &key)
{
    if (!list.isEmpty())
        parameters.insert(key, list.join(separator));
}
