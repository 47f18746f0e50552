#pragma once

#include <QJsonValue>

#include <memory>
#include <optional>

namespace simdjson::dom {
class document;
} // namespace simdjson::dom

namespace pf {

// A JSON text JsonReader accepted, kept as simdjson's document so that records can be read from
// it without Qt building a value of the whole text first; a text simdjson cannot hold but Qt
// reads (an integer beyond 64 bits, a lone surrogate escape, a text larger than a feed page) is
// kept as Qt's value instead. Either way the same text JsonReader::read accepts. Shared and
// read-only once made: any thread.
class JsonDom
{
public:
    // No document: Qt's null value, as a reply that failed has.
    JsonDom() = default;
    explicit JsonDom(std::shared_ptr<const simdjson::dom::document> document) : m_document(std::move(document)) {}
    explicit JsonDom(const QJsonValue &value) : m_value(value) {}

    // Null when the text is kept as Qt's value.
    const simdjson::dom::document *document() const { return m_document.get(); }
    const QJsonValue &value() const { return m_value; }

private:
    std::shared_ptr<const simdjson::dom::document> m_document;
    QJsonValue m_value;
};

} // namespace pf
