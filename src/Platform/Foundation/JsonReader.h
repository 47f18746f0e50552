#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "Platform/Foundation/JsonDom.h"

#include <optional>

namespace pf {

// The one reader of JSON text that comes from outside the process (replies, stored files,
// payloads). QJsonDocument alone takes forms RFC 8259 refuses ("-2.", ".2e-3", control characters
// raw in a string, unknown escapes), so the text is first checked against the RFC's grammar and
// UTF-8 (by simdjson up to a feed page's size, else by a pass of our own that also gives a refused
// text's reason), and only well-formed text is handed to Qt, which builds the value. A byte-order
// mark is not JSON: callers that allow one skip it first.
// Any thread.
class JsonReader
{
public:
    enum class Top {
        Container, // an object or an array
        AnyValue,  // any value, a bare number or string too
    };

    // Deeper nesting is refused; Qt's own limit lies above it even for a wrapped bare value.
    static constexpr int MaxDepth = 512;

    JsonReader() = delete;

    // The value, or nullopt with the reason in *error.
    static std::optional<QJsonValue> read(const QByteArray &text, Top top = Top::Container, QString *error = nullptr);
    // The object the text holds, or nullopt for anything else.
    static std::optional<QJsonObject> readObject(const QByteArray &text, QString *error = nullptr);
    // What read accepts, with the same reason for what it refuses, kept as simdjson's document.
    static std::optional<JsonDom> readDom(const QByteArray &text, Top top = Top::Container, QString *error = nullptr);
};

} // namespace pf
