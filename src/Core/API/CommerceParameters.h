#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The value forms the commerce calls share: page sizes sent only when positive, switches as
// "1"/"0", id lists joined into one text only when they hold something.
class CommerceParameters
{
public:
    CommerceParameters() = delete;

    static inline const QString SizeKey = QStringLiteral("size");
    static inline const QString OffsetKey = QStringLiteral("offset");

    // "size" as decimal text, only when the size is above 0.
    static void setPageSize(QVariantMap &parameters, qint32 size);
    // "offset" when given, then "size" when above 0.
    static void setPage(QVariantMap &parameters, const QString &offset, qint32 size);
    static void setSwitch(QVariantMap &parameters, bool on, const QString &key);
    // The list joined with the separator, only when it has an element.
    static void setJoined(QVariantMap &parameters, const QStringList &list, const QString &separator,
                          const QString &key);
};
