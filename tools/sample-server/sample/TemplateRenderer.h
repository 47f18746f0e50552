#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace sample {

class Collections;
class ServerClock;
struct RecordedRequest;

// Fills a route's JSON templates for one request. A string "$[conversion:]source.field…" is an
// expression (see docs/SAMPLE_SERVER.md); an expression with no value drops its key or array
// element, so absent request parameters simply leave fields out. "$$" writes a literal "$".
class TemplateRenderer {
public:
    TemplateRenderer(const RecordedRequest &request, const Collections &collections, const ServerClock &clock);

    void bind(const QString &name, const QJsonValue &value);
    void unbind(const QString &name);

    std::optional<QJsonValue> resolve(const QString &expression) const;
    std::optional<QJsonValue> render(const QJsonValue &templateValue) const;

private:
    std::optional<QJsonValue> source(const QString &name, QStringList &fields) const;
    std::optional<QJsonValue> renderObject(const QJsonObject &templateObject) const;
    std::optional<QJsonValue> renderFirst(const QJsonValue &candidates) const;
    // The texts of all parts joined; nothing when a part has no value.
    std::optional<QJsonValue> renderConcat(const QJsonValue &parts) const;
    // "then" rendered only when the condition has a value.
    std::optional<QJsonValue> renderIf(const QJsonObject &templateObject) const;
    // The item rendered for every element of the list, with $self bound to the element.
    std::optional<QJsonValue> renderEach(const QJsonValue &list, const QJsonValue &item) const;
    // The records of the list as one object: each record's key field (as text) names its value
    // field; a record without either is left out.
    std::optional<QJsonValue> renderObjectOf(const QJsonValue &list, const QString &keyField,
                                             const QString &valueField) const;
    // Seconds from now to the given seconds after the clock's origin, never below 0.
    std::optional<QJsonValue> renderSecondsUntil(const QJsonValue &expression) const;
    // 1 before the start, 2 until the end, 3 after it (seconds after the clock's origin).
    std::optional<QJsonValue> renderSalePhase(const QJsonValue &window) const;
    // The sum of whole numbers; nothing when a part has none.
    std::optional<QJsonValue> renderSum(const QJsonValue &parts) const;
    // The records of a collection that match, the first "limit" of them (all without one).
    std::optional<QJsonValue> renderSelect(const QJsonObject &step) const;
    std::optional<QJsonValue> renderOne(const QJsonValue &list) const;
    // A stock after one is taken: one less above 0; 0 and the unlimited -1 stay.
    std::optional<QJsonValue> renderTakeOne(const QJsonValue &expression) const;
    std::optional<qint64> wholeNumber(const QJsonValue &expression) const;
    static std::optional<QJsonValue> walk(const QJsonValue &value, const QString &field);
    static std::optional<QJsonValue> convert(const QString &conversion, const QJsonValue &value);

    const RecordedRequest &request_;
    const Collections &collections_;
    const ServerClock &clock_;
    QHash<QString, QJsonValue> bindings_;
};

} // namespace sample
