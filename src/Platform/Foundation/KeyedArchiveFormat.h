#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

namespace pf {

// The on-disk frame of a keyed archive, shared by the archiver and the unarchiver: a CBOR
// document (self-describe tag) holding a header map with the format name, its version and the
// root value; records are tagged pairs of class name and key table.
class KeyedArchiveFormat
{
public:
    static constexpr qsizetype MaximumArchiveSize = 64 * 1024 * 1024;
    static constexpr int MaximumDepth = 256;

    static QByteArray frame(const QCborValue &root);
    // The root of a well-formed archive of this format; undefined for nil, foreign, truncated or
    // corrupt data.
    static QCborValue root(const QByteArray &data);

    static QCborValue object(const QString &className, const QCborMap &fields);
    static bool isObject(const QCborValue &value);
    // Both empty unless the value is a well-formed record.
    static QString objectClassName(const QCborValue &value);
    static QCborMap objectFields(const QCborValue &value);
};

} // namespace pf
