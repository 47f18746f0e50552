#include "Core/Model/DomValue.h"

#include <array>
#include <charconv>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
