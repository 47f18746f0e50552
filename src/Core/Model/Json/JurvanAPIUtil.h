#pragma once

#include <optional>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// Typed guards for values of decoded server replies, the two reply-envelope tests and the small
// URL helpers. Stateless: every operation may be called from any thread.
//
// nil is an explicit state: a null QString, an empty std::optional. A JSON number (booleans
// included) is read as a double; JsonNumber::text() writes it back as its decimal text.
class JurvanAPIUtil
{
public:
    JurvanAPIUtil() = delete;

    // Text unchanged; a number (or boolean) as its decimal text; nil (null QString) otherwise.
    static QString stringOrNilOfData(const QJsonValue &value);
    static std::optional<QJsonArray> arrayOrNilOfData(const QJsonValue &value);
    static std::optional<QJsonObject> dictionaryOrNilOfData(const QJsonValue &value);
    // A number or boolean; numeric text is not a number.
    static std::optional<double> numberOrNilOfData(const QJsonValue &value);

    // Percent-encodes in UTF-8; the empty text for nil, null and the empty text.
    static QString encodeUrl(const QVariant &value);

    // The envelope's "code" (or "result") is a number equal to 0.
    static bool isExecutionSucceedByCheckReturnCode(const QJsonValue &reply);
    static bool isExecutionSucceedByCheckReturnResult(const QJsonValue &reply);

    // This device's identifier, the same across launches.
    static QString defaultUniqueIdentifier();

    // "http://<host>/api" is a valid URL.
    static bool isValidHost(const QString &host);

private:
    static bool isEnvelopeEntryZero(const QJsonValue &reply, const QString &key);
};
