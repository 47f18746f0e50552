#pragma once

#include "Core/API/JurvanSDLibraryBase.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The frame of the commerce areas: most of their calls carry one required id, and they share
// the forms of their values (page sizes only when positive, switches as "1"/"0", lists joined
// into one text only when they hold something).
class JurvanSDLibraryCommerceBase : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryCommerceBase() = delete;

protected:
    static inline const QString OffsetKey = QStringLiteral("offset");

    // The request with the value under the key; a nil value sends nothing and is reported as a
    // missing argument.
    static OperationPtr getWithRequired(const QString &path, const QString &key, const QString &value,
                                        CompletionBlock completion);
    static OperationPtr secPostWithRequired(const QString &path, const QString &key, const QString &value,
                                            CompletionBlock completion);

    // "offset" when given, then "size" as decimal text when above 0.
    static void setPage(QVariantMap &parameters, const QString &offset, qint32 size);
    static void setSwitch(QVariantMap &parameters, bool on, const QString &key);
    static void setJoined(QVariantMap &parameters, const QStringList &list, const QString &separator,
                          const QString &key);
};
