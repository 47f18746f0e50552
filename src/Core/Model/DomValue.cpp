#include "Core/Model/DomValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVarLengthArray>

#include "Core/Model/Json/JsonNumber.h"

namespace {

using DomElementType = simdjson::dom::element_type;

// Qt keeps an integral double within 64 bits as an integer, which then reads as its digits.
std::optional<qint64> domIntegralOf(double value)
{
    constexpr double beyond = 9223372036854775808.0; // 2^63
    if (std::trunc(value) != value || value >= beyond || value < -beyond)
        return std::nullopt;
    return qint64(value);
}

QString domTextOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The decimal text QString::number gives, without its trip through the locale's number code.
QString domDecimalOf(qint64 value)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return QString::fromLatin1(digits.data(), qsizetype(end - digits.data()));
}

QJsonValue domJsonOfDouble(double value)
{
    const auto integral = domIntegralOf(value);
    return integral ? QJsonValue(*integral) : QJsonValue(value);
}

// An array of plain values written back to text by hand, as simdjson would write it: its writer
// builds the text a character at a time, several times the cost of these few ids. Anything else
// (a text needing escapes, a fraction, a number past 64 bits, a container) is left to that writer.
bool domWritePlainArray(simdjson::dom::array array, QVarLengthArray<char, 256> &text)
{
    text.append('[');
    bool first = true;
    for (const simdjson::dom::element element : array) {
        if (!first)
            text.append(',');
        first = false;
        switch (element.type()) {
        case DomElementType::STRING: {
            const std::string_view value = element.get_string().value_unsafe();
            const bool plain = std::none_of(value.begin(), value.end(), [](char c) {
                return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
            });
            if (!plain)
                return false;
            text.append('"');
            text.append(value.data(), qsizetype(value.size()));
            text.append('"');
            break;
        }
        case DomElementType::INT64: {
            std::array<char, 24> digits{};
            const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), element.get_int64().value_unsafe()).ptr;
            text.append(digits.data(), qsizetype(end - digits.data()));
            break;
        }
        case DomElementType::BOOL: {
            const std::string_view word = element.get_bool().value_unsafe() ? "true" : "false";
            text.append(word.data(), qsizetype(word.size()));
            break;
        }
        case DomElementType::NULL_VALUE:
            text.append("null", 4);
            break;
        default:
            return false;
        }
    }
    text.append(']');
    return true;
}

} // namespace

QString DomValue::string() const
{
    if (!m_present)
        return QString();
    switch (m_element.type()) {
    case DomElementType::STRING:
        return domTextOf(m_element.get_string().value_unsafe());
    case DomElementType::BOOL:
        return m_element.get_bool().value_unsafe() ? QStringLiteral("1") : QStringLiteral("0");
    case DomElementType::INT64:
        return domDecimalOf(m_element.get_int64().value_unsafe());
    case DomElementType::UINT64:
        return JsonNumber::text(double(m_element.get_uint64().value_unsafe()));
    case DomElementType::DOUBLE: {
        const double value = m_element.get_double().value_unsafe();
        const auto integral = domIntegralOf(value);
        return integral ? domDecimalOf(*integral) : JsonNumber::text(value);
    }
    default:
        return QString();
    }
}

std::optional<QStringView> DomValue::shortAsciiText(char16_t *buffer, qsizetype capacity) const
{
    if (!m_present || !m_element.is_string())
        return std::nullopt;
    const std::string_view text = m_element.get_string().value_unsafe();
    if (qsizetype(text.size()) > capacity)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80)
            return std::nullopt;
        buffer[i] = char16_t(byte);
    }
    return QStringView(buffer, qsizetype(text.size()));
}

std::optional<double> DomValue::number() const
{
    if (!m_present)
        return std::nullopt;
    switch (m_element.type()) {
    case DomElementType::BOOL:
        return m_element.get_bool().value_unsafe() ? 1.0 : 0.0;
    case DomElementType::INT64:
        return double(m_element.get_int64().value_unsafe());
    case DomElementType::UINT64:
        return double(m_element.get_uint64().value_unsafe());
    case DomElementType::DOUBLE:
        return m_element.get_double().value_unsafe();
    default:
        return std::nullopt;
    }
}

QJsonValue DomValue::toJson() const
{
    if (!m_present)
        return QJsonValue(QJsonValue::Undefined);
    switch (m_element.type()) {
    case DomElementType::OBJECT:
    case DomElementType::ARRAY: {
        // Qt's reader builds its containers several times faster than inserting into them one
        // value at a time, so the container goes back to text (the same values, a key given twice
        // still twice and so its last value kept) and through Qt's reader.
        // Qt's reader copies what it keeps, so the text is lent to it rather than copied.
        QVarLengthArray<char, 256> plain;
        if (m_element.is_array() && domWritePlainArray(m_element.get_array().value_unsafe(), plain))
            return QJsonDocument::fromJson(QByteArray::fromRawData(plain.constData(), plain.size())).array();
        const std::string text = simdjson::minify(m_element);
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    }
    case DomElementType::STRING:
        return domTextOf(m_element.get_string().value_unsafe());
    case DomElementType::INT64:
        return QJsonValue(qint64(m_element.get_int64().value_unsafe()));
    case DomElementType::UINT64:
        return QJsonValue(double(m_element.get_uint64().value_unsafe()));
    case DomElementType::DOUBLE:
        return domJsonOfDouble(m_element.get_double().value_unsafe());
    case DomElementType::BOOL:
        return m_element.get_bool().value_unsafe();
    default:
        return QJsonValue(QJsonValue::Null);
    }
}

qsizetype DomValue::size() const
{
    return isArray() ? qsizetype(m_element.get_array().value_unsafe().size()) : 0;
}

DomValue DomValue::first() const
{
    return isArray() && !isEmpty() ? *begin() : DomValue();
}

DomValue::Iterator DomValue::begin() const
{
    return isArray() ? Iterator(m_element.get_array().value_unsafe().begin()) : Iterator();
}

DomValue::Iterator DomValue::end() const
{
    return isArray() ? Iterator(m_element.get_array().value_unsafe().end()) : Iterator();
}
