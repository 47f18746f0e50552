#include "Platform/Foundation/PropertyList.h"

#include "Platform/Foundation/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <QVariantList>
#include <QVariantMap>

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace pf {

namespace {

constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;
constexpr int MaximumDepth = 256;

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
const QDateTime &referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

struct PlistFree
{
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

QVariant fromNode(plist_t node, int depth);

// Items of kinds a QVariant cannot hold (keyed-archive UIDs) or nested too deeply are left out.
QVariant fromArray(plist_t node, int depth)
{
    QVariantList list;
    const uint32_t size = plist_array_get_size(node);
    for (uint32_t i = 0; i < size; ++i) {
        const QVariant item = fromNode(plist_array_get_item(node, i), depth + 1);
        if (item.isValid())
            list.append(item);
    }
    return list;
}

QVariant fromDict(plist_t node, int depth)
{
    QVariantMap map;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char *key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iter, &key, &value);
        if (value) {
            const QVariant item = fromNode(value, depth + 1);
            if (item.isValid() && key)
                map.insert(QString::fromUtf8(key), item);
        }
        std::free(key);
        if (!value)
            break;
    }
    std::free(iter);
    return map;
}

QVariant fromScalar(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return bool(plist_bool_val_is_true(node));
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return qlonglong(value); // the format keeps negative numbers as their two's complement
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return text ? QString::fromUtf8(text, qsizetype(length)) : QStringLiteral("");
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *bytes = plist_get_data_ptr(node, &length);
        return bytes ? QByteArray(bytes, qsizetype(length)) : QByteArray("", 0);
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        return referenceDate().addMSecs(qint64(seconds) * 1000 + microseconds / 1000);
    }
    default:
        return {};
    }
}

QVariant fromNode(plist_t node, int depth)
{
    if (!node || depth > MaximumDepth)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_ARRAY:
        return fromArray(node, depth);
    case PLIST_DICT:
        return fromDict(node, depth);
    default:
        return fromScalar(node);
    }
}

plist_t toNode(const QVariant &value, int depth);

plist_t toArray(const QVariantList &list, int depth)
{
    PlistPtr array(plist_new_array());
    for (const QVariant &item : list) {
        plist_t node = toNode(item, depth + 1);
        if (!node)
            return nullptr;
        plist_array_append_item(array.get(), node);
    }
    return array.release();
}

plist_t toDict(const QVariantMap &map, int depth)
{
    PlistPtr dict(plist_new_dict());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        plist_t node = toNode(it.value(), depth + 1);
        if (!node)
            return nullptr;
        plist_dict_set_item(dict.get(), it.key().toUtf8().constData(), node);
    }
    return dict.release();
}

plist_t toDate(const QDateTime &date)
{
    const qint64 milliseconds = referenceDate().msecsTo(date);
    const qint64 seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
    if (!date.isValid() || seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
        return nullptr;
    return plist_new_date(int32_t(seconds), int32_t((milliseconds - seconds * 1000) * 1000));
}

plist_t toNode(const QVariant &value, int depth)
{
    if (depth > MaximumDepth)
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Float:
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    case QMetaType::QString:
        return value.toString().isNull() ? nullptr : plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isNull() ? nullptr : plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime:
        return toDate(value.toDateTime());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return toArray(value.toList(), depth);
    case QMetaType::QVariantMap:
        return toDict(value.toMap(), depth);
    default:
        return nullptr;
    }
}

} // namespace

QVariant PropertyList::read(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > MaximumFileSize)
        return {};
    plist_t root = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    const PlistPtr owner(root);
    return fromNode(root, 0);
}

QVariant PropertyList::readFile(const QString &path)
{
    QFile file(path);
    if (file.size() > MaximumFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    return read(file.readAll());
}

QByteArray PropertyList::xmlData(const QVariant &value)
{
    const PlistPtr root(toNode(value, 0));
    if (!root)
        return {};
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    const QByteArray data(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return data;
}

bool PropertyList::writeXmlFile(const QVariant &value, const QString &path)
{
    const QByteArray data = xmlData(value);
    return !data.isEmpty() && AtomicFile::write(path, data);
}

} // namespace pf
