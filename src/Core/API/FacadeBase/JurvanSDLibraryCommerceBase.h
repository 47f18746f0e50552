#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The frame of the commerce areas: most of their calls carry one required id, and their lists
// are joined into one text only when they hold something.
class JurvanSDLibraryCommerceBase : public JurvanSDLibraryBase
{
public:
    using VerdictBlock = ReplyVerdict::Block;

    JurvanSDLibraryCommerceBase() = delete;

protected:
    // The request with the value under the key; a nil value sends nothing and is reported as a
    // missing argument.
    static OperationPtr getWithRequired(const QString &path, const QString &key, const QString &value,
                                        CompletionBlock completion);
    // The same for a GET that changes the server: sent once, never repeated by the network layer.
    static OperationPtr changeWithRequired(const QString &path, const QString &key, const QString &value,
                                           CompletionBlock completion);
    static OperationPtr secPostWithRequired(const QString &path, const QString &key, const QString &value,
                                            CompletionBlock completion);

    static void setJoined(QVariantMap &parameters, const QStringList &list, const QString &separator,
                          const QString &key);
};
