#include "Core/Model/DomRecordReader.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <QByteArray>
#include <QLatin1StringView>
#include <QUtf8StringView>

#include "Core/Model/Support/JVSDUtilities.h"

std::optional<DomValue> DomRecordReader::standardGuard(const DomValue &value)
{
    if (!value.isObject() || value.element().get_object().value_unsafe().size() == 0)
        return std::nullopt;
    return value;
}

std::optional<DomValue> DomRecordReader::dictionaryGuard(const DomValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    return value;
}

DomValue DomRecordReader::unchecked(const DomValue &value)
{
    return value.isObject() ? value : DomValue();
}

DomRecordReader::DomRecordReader(const DomValue &dictionary)
{
    if (!dictionary.isObject())
        return;
    // Held here: a range over the temporary result's value would outlive it.
    const simdjson::dom::object object = dictionary.element().get_object().value_unsafe();
    // Sized once and filled in place: appending field by field cost a call each.
    m_fields.resize(qsizetype(object.size()));
    Field *slot = m_fields.data();
    for (const auto field : object) {
        *slot++ = Field{signatureOf(field.key), field.key, field.value};
        if (!field.key.empty()) {
            const unsigned bit = endsBit(static_cast<unsigned char>(field.key.front()), static_cast<unsigned char>(field.key.back()));
            m_ends[bit / 64] |= quint64(1) << (bit % 64);
        }
    }
}

bool DomRecordReader::mayHold(QStringView key) const
{
    if (key.isEmpty())
        return true;
    const char16_t first = key.front().unicode();
    const char16_t last = key.back().unicode();
    if (first >= 0x80 || last >= 0x80)
        return true;
    const unsigned bit = endsBit(first, last);
    return (m_ends[bit / 64] >> (bit % 64)) & 1;
}

namespace {

std::size_t domSlotOf(quint64 signature, int bits)
{
    return std::size_t((signature * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

} // namespace

void DomRecordReader::index() const
{
    constexpr std::size_t mask = (1u << kSlotBits) - 1;
    m_slots.fill(0);
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const Field &field = m_fields[i];
        std::size_t slot = domSlotOf(field.signature, kSlotBits);
        // A later field of the same key takes the earlier one's slot.
        while (m_slots[slot] != 0 && !(m_fields[m_slots[slot] - 1].signature == field.signature
                                       && m_fields[m_slots[slot] - 1].key == field.key))
            slot = (slot + 1) & mask;
        m_slots[slot] = quint8(i + 1);
    }
    m_indexed = true;
}

template <class Key>
qsizetype DomRecordReader::find(Key key) const
{
    const quint64 signature = signatureOf(key);
    if (!m_indexed && ++m_lookups > kScannedLookups && m_fields.size() > kScannedFields
        && m_fields.size() <= kIndexedFields)
        index();
    if (m_indexed) {
        constexpr std::size_t mask = (1u << kSlotBits) - 1;
        for (std::size_t slot = domSlotOf(signature, kSlotBits); m_slots[slot] != 0; slot = (slot + 1) & mask) {
            const Field &field = m_fields[m_slots[slot] - 1];
            if (field.signature == signature && isSignedKey(field.key, key))
                return m_slots[slot] - 1;
        }
        return -1;
    }
    // From the end, so that the last of a key given twice counts.
    for (qsizetype i = m_fields.size() - 1; i >= 0; --i) {
        if (m_fields[i].signature == signature && isSignedKey(m_fields[i].key, key))
            return i;
    }
    return -1;
}

quint64 DomRecordReader::signatureOf(std::string_view key)
{
    constexpr std::size_t held = kSignedChars;
    quint64 signature = quint64(std::min<std::size_t>(key.size(), 255)) << 56;
    const std::size_t bytes = std::min(key.size(), held);
    for (std::size_t i = 0; i < bytes; ++i)
        signature |= quint64(static_cast<unsigned char>(key[i])) << (8 * i);
    return signature;
}

quint64 DomRecordReader::signatureOf(QStringView asciiKey)
{
    constexpr qsizetype held = kSignedChars;
    quint64 signature = quint64(std::min<qsizetype>(asciiKey.size(), 255)) << 56;
    const qsizetype chars = std::min(asciiKey.size(), held);
    for (qsizetype i = 0; i < chars; ++i)
        signature |= quint64(asciiKey[i].unicode()) << (8 * i);
    return signature;
}

bool DomRecordReader::isKey(std::string_view fieldKey, QStringView asciiKey)
{
    if (fieldKey.size() != std::size_t(asciiKey.size()))
        return false;
    for (qsizetype i = 0; i < asciiKey.size(); ++i) {
        if (static_cast<unsigned char>(fieldKey[std::size_t(i)]) != asciiKey[i].unicode())
            return false;
    }
    return true;
}

bool DomRecordReader::isSignedKey(std::string_view fieldKey, QStringView asciiKey)
{
    if (fieldKey.size() != std::size_t(asciiKey.size()))
        return false;
    for (qsizetype i = kSignedChars; i < asciiKey.size(); ++i) {
        if (static_cast<unsigned char>(fieldKey[std::size_t(i)]) != asciiKey[i].unicode())
            return false;
    }
    return true;
}

bool DomRecordReader::isText(const DomValue &value, const QString &text)
{
    if (!value.isPresent() || text.isNull())
        return JVSDUtilities::isString(value.string(), text);
    const simdjson::dom::element element = value.element();
    if (element.is_string()) {
        const std::string_view utf8 = element.get_string().value_unsafe();
        return QtPrivate::compareStrings(QStringView(text), QUtf8StringView(utf8.data(), qsizetype(utf8.size()))) == 0;
    }
    if (element.is_int64()) {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), element.get_int64().value_unsafe()).ptr;
        return QtPrivate::compareStrings(QStringView(text), QLatin1StringView(digits.data(), qsizetype(end - digits.data()))) == 0;
    }
    return JVSDUtilities::isString(value.string(), text);
}

DomValue DomRecordReader::valueIn(const DomValue &dictionary, const QString &key)
{
    if (!dictionary.isObject())
        return DomValue();
    const bool ascii = isAscii(key);
    const QByteArray utf8 = ascii ? QByteArray() : key.toUtf8();
    DomValue found;
    const simdjson::dom::object object = dictionary.element().get_object().value_unsafe();
    for (const auto field : object) {
        // The last of a key given twice counts.
        if (ascii ? isKey(field.key, QStringView(key)) : isKey(field.key, std::string_view(utf8.constData(), std::size_t(utf8.size()))))
            found = DomValue(field.value);
    }
    return found;
}

bool DomRecordReader::isAscii(QStringView key)
{
    char16_t any = 0;
    for (const QChar c : key)
        any |= c.unicode();
    return any < 0x80;
}

DomValue DomRecordReader::raw(const QString &key) const
{
    if (!mayHold(key))
        return DomValue();
    // The keys records read are short ASCII names, matched as they are; any other is converted.
    if (isAscii(key))
        return at(find(QStringView(key)));
    const QByteArray utf8 = key.toUtf8();
    return at(find(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

std::optional<DomValue> DomRecordReader::array(const QString &key) const
{
    const DomValue value = raw(key);
    return value.isArray() ? std::optional<DomValue>(value) : std::nullopt;
}

std::optional<DomValue> DomRecordReader::dictionary(const QString &key) const
{
    return dictionaryGuard(raw(key));
}

std::optional<QJsonArray> DomRecordReader::jsonArray(const QString &key) const
{
    const auto value = array(key);
    return value ? std::optional<QJsonArray>(value->toJson().toArray()) : std::nullopt;
}

std::optional<QJsonObject> DomRecordReader::jsonDictionary(const QString &key) const
{
    const auto value = dictionary(key);
    return value ? std::optional<QJsonObject>(value->toJson().toObject()) : std::nullopt;
}
