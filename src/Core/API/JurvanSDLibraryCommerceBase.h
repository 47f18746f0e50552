#pragma once

#include "Core/API/JurvanSDLibraryBase.h"

#include <QString>

// The frame of the commerce areas: most of their calls carry one required id and nothing else.
class JurvanSDLibraryCommerceBase : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryCommerceBase() = delete;

protected:
    // The request with the value under the key; a nil value sends nothing and is reported as a
    // missing argument.
    static OperationPtr getWithRequired(const QString &path, const QString &key, const QString &value,
                                        CompletionBlock completion);
    static OperationPtr secPostWithRequired(const QString &path, const QString &key, const QString &value,
                                            CompletionBlock completion);
};
