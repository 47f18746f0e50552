#pragma once

#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The server's build parameters ("buildParam" of the start-up reply) as the configuration
// merges read them. A value's text is its description: a text unchanged, a number or boolean
// in decimal, null as "<null>", a list or dictionary as compact JSON; a missing key has none.
class BuildParameters
{
public:
    // Nil unless the value is a dictionary: anything else is ignored as a whole.
    static std::optional<BuildParameters> from(const QJsonValue &value);

    QString text(const QString &key) const;
    // Only texts and numbers give a text (the string reader of the JSON readers).
    QString stringOrNil(const QString &key) const;
    const QJsonObject &values() const { return m_values; }
    // The "runtime" part, when it is a dictionary.
    std::optional<BuildParameters> runtime() const;

    static QString description(const QJsonValue &value);

private:
    explicit BuildParameters(QJsonObject values) : m_values(std::move(values)) {}

    QJsonObject m_values;
};
