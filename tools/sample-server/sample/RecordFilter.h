#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace sample {

class TemplateRenderer;

// A route's "where": field (dotted for nested ones) to the value it must have, or, written
// "!field", must not have. Values compare as text, so 101 and "101" are equal; a list on either
// side matches when any entry matches. A condition whose value renders to nothing is left out.
class RecordFilter {
public:
    RecordFilter(const QJsonObject &where, const TemplateRenderer &renderer);

    // Whether every condition had a value; single-record lookups and removals require it.
    bool isComplete() const;
    bool matches(const QJsonObject &record) const;

    static QStringList texts(const QJsonValue &value);

private:
    struct Condition {
        QStringList path;
        QStringList wanted;
        bool negated = false;
    };
    QList<Condition> conditions_;
    bool complete_ = true;
};

} // namespace sample
