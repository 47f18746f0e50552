/*
 * Builds and checks the CBOR envelope around an archive. Writing wraps the root in a header map
 * under the self-describe tag; reading peels the same layers in the same order and gives an
 * undefined value at the first one that does not match. Records have their own helpers, which join
 * a class name and a field map under tag 27 and take them apart again. No state is kept between
 * calls.
 */
#include "Platform/Foundation/KeyedArchiveFormat.h"

#include <QCborArray>
#include <QCborStreamReader>

namespace pf {

namespace {

const QString FormatKey = QStringLiteral("format");
const QString VersionKey = QStringLiteral("version");
const QString RootKey = QStringLiteral("root");
const QString FormatName = QStringLiteral("pf.KeyedArchive");
constexpr qint64 FormatVersion = 1;

// RFC 8949 tag 27: a serialised object as [type name, constructor arguments].
constexpr auto ObjectTag = QCborTag(27);

bool isWellFormedObject(const QCborValue &value)
{
    if (!value.isTag() || value.tag() != ObjectTag)
        return false;
    const QCborValue pair = value.taggedValue();
    if (!pair.isArray())
        return false;
    const QCborArray array = pair.toArray();
    return array.size() == 2 && array.at(0).isString() && array.at(1).isMap();
}

} // namespace

QByteArray KeyedArchiveFormat::frame(const QCborValue &root)
{
    QCborMap header{{FormatKey, FormatName}, {VersionKey, FormatVersion}};
    // An undefined root gets no entry, so root() later finds no such key and answers undefined
    // again. That is how an archive of nothing survives the round trip.
    if (!root.isUndefined())
        header.insert(RootKey, root);
    return QCborValue(QCborKnownTags::Signature, header).toCbor();
}

QCborValue KeyedArchiveFormat::root(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > MaximumArchiveSize)
        return {};
    QCborStreamReader reader(data);
    // Reading through a stream reader leaves its offset just past the one value parsed, which the
    // length comparison below needs.
    const QCborValue document = QCborValue::fromCbor(reader);
    // Trailing bytes mean the file is not what we wrote.
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != data.size())
        return {};
    if (!document.isTag() || document.tag() != QCborTag(QCborKnownTags::Signature))
        return {};
    const QCborValue header = document.taggedValue();
    if (!header.isMap())
        return {};
    const QCborMap map = header.toMap();
    if (map.value(FormatKey).toString() != FormatName || !map.value(VersionKey).isInteger()
        || map.value(VersionKey).toInteger() != FormatVersion)
        return {};
    return map.value(RootKey);
}

QCborValue KeyedArchiveFormat::object(const QString &className, const QCborMap &fields)
{
    return QCborValue(ObjectTag, QCborArray{className, fields});
}

bool KeyedArchiveFormat::isObject(const QCborValue &value)
{
    // Looks at the tag alone. A value with this tag but a malformed pair still counts as a record,
    // and then its class name and fields come back empty.
    return value.isTag() && value.tag() == ObjectTag;
}

QString KeyedArchiveFormat::objectClassName(const QCborValue &value)
{
    return isWellFormedObject(value) ? value.taggedValue().toArray().at(0).toString() : QString();
}

QCborMap KeyedArchiveFormat::objectFields(const QCborValue &value)
{
    return isWellFormedObject(value) ? value.taggedValue().toArray().at(1).toMap() : QCborMap();
}

} // namespace pf
