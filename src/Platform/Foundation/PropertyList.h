#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace pf {

// Property lists (XML or binary) as QVariant trees: dictionaries are QVariantMap, arrays
// QVariantList, strings QString, integers qlonglong, reals double, booleans bool, dates
// QDateTime (UTC), data QByteArray. Unreadable input reads as an invalid QVariant.
// Binary input must come from the application's own files: libplist 2.2 aborts the process on
// some malformed binary lists (an assertion on dictionary keys holding NUL). XML input of any
// origin is safe (fuzzed).
class PropertyList
{
public:
    static QVariant read(const QByteArray &data);
    static QVariant readFile(const QString &path);

    // XML text of the value; empty when the tree holds something a property list cannot.
    static QByteArray xmlData(const QVariant &value);
    // Written atomically; false when the value cannot be written or the file not replaced.
    static bool writeXmlFile(const QVariant &value, const QString &path);
};

} // namespace pf
