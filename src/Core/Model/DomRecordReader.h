#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include "Core/Model/DomValue.h"
#include "Core/Model/RecordConversions.h"
#include "Core/Model/RecordReader.h"

// RecordReader's readings of one server dictionary, answered from simdjson's document instead
// of Qt's JSON object: the same guards, the same conversions (RecordConversions), the same
// values for the same text. A key given twice reads as its last value, as in Qt's object.
class DomRecordReader : public RecordConversions<DomRecordReader>
{
public:
    using Value = DomValue;

    static std::optional<DomValue> standardGuard(const DomValue &value);
    static std::optional<DomValue> dictionaryGuard(const DomValue &value);
    static DomValue unchecked(const DomValue &value);

    static QString stringOf(const DomValue &value) { return value.string(); }
    // The value's text (stringOf) is this text; nil only matches nil. Compared in place for a
    // string or a whole number, as ids are sent.
    static bool isText(const DomValue &value, const QString &text);
    static std::optional<double> numberOf(const DomValue &value) { return value.number(); }
    static QJsonValue jsonOf(const DomValue &value) { return value.toJson(); }
    // One key of a dictionary, without reading the rest; absent for anything else.
    static DomValue valueIn(const DomValue &dictionary, const QString &key);

    explicit DomRecordReader(const DomValue &dictionary);

    bool contains(const QString &key) const { return raw(key).isPresent(); }
    DomValue raw(const QString &key) const;

    std::optional<DomValue> array(const QString &key) const;
    std::optional<DomValue> dictionary(const QString &key) const;
    std::optional<QJsonArray> jsonArray(const QString &key) const;
    std::optional<QJsonObject> jsonDictionary(const QString &key) const;

    // RecordConversions' reading of a value's text, lent from a buffer on the stack when it is
    // short ASCII (the numbers and sizes sent as text), so that no QString is made for it.
    template <class Read>
    auto withText(const QString &key, Read read) const
    {
        const DomValue value = raw(key);
        std::array<char16_t, kLentChars> buffer;
        if (const auto text = value.shortAsciiText(buffer.data(), kLentChars))
            return read(*text);
        return read(QStringView(value.string()));
    }

    template <class T>
    std::shared_ptr<T> record(const QString &key) const
    {
        return RecordLists::recordWith<T>(raw(key));
    }
    template <class T>
    std::optional<QList<std::shared_ptr<T>>> list(const QString &key) const
    {
        return RecordLists::listWithArray<T, DomValue>(raw(key));
    }

private:
    static constexpr qsizetype kLentChars = 32;
    // A key's length and first seven bytes in one word: most keys compare whole in it.
    static constexpr qsizetype kSignedChars = 7;
    struct Field
    {
        quint64 signature;
        std::string_view key;
        simdjson::dom::element value;
    };
    static quint64 signatureOf(std::string_view key);
    static quint64 signatureOf(QStringView asciiKey);
    static bool isKey(std::string_view fieldKey, std::string_view key) { return fieldKey == key; }
    static bool isKey(std::string_view fieldKey, QStringView asciiKey);
    // The same for a key whose signature matched: its first bytes are known equal.
    static bool isSignedKey(std::string_view fieldKey, std::string_view key) { return fieldKey == key; }
    static bool isSignedKey(std::string_view fieldKey, QStringView asciiKey);
    static bool isAscii(QStringView key);
    DomValue at(qsizetype field) const { return field < 0 ? DomValue() : DomValue(m_fields[field].value); }
    static unsigned endsBit(unsigned first, unsigned last) { return (first * 31u + last) % kEndsBits; }
    bool mayHold(QStringView key) const;
    void index() const;
    template <class Key>
    qsizetype find(Key key) const;

    // In document order. A dictionary of more than a few fields read for more than a few keys
    // also gets a small open-addressed table of its keys (field index + 1; 0 an empty slot), so
    // that the few dozen keys a record reads are each found at once; a key given twice keeps its
    // last field in it.
    static constexpr int kScannedFields = 8;
    static constexpr int kScannedLookups = 4;
    static constexpr int kSlotBits = 7;
    static constexpr qsizetype kIndexedFields = (1 << kSlotBits) / 2;
    // The first and last bytes of every key, hashed to one bit each: most keys a record asks for
    // are absent, and most of those are told so by one bit, before the key is read whole. A key
    // whose first or last character is not ASCII is always looked for.
    static constexpr unsigned kEndsBits = 128;
    std::array<quint64, kEndsBits / 64> m_ends{};
    QVarLengthArray<Field, 48> m_fields;
    mutable std::array<quint8, (1 << kSlotBits)> m_slots;
    mutable bool m_indexed = false;
    mutable int m_lookups = 0;
};
