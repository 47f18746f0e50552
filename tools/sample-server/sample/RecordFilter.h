#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QStringList>

namespace sample {

class TemplateRenderer;

// A route's "where": field (dotted for nested ones) to the value it must have. Values compare
// as text, so 101 and "101" are equal; a list on either side matches when any entry matches.
// A condition whose value renders to nothing is left out.
class RecordFilter {
public:
    RecordFilter(const QJsonObject &where, const TemplateRenderer &renderer);

    // Whether every condition had a value; single-record lookups and removals require it.
    bool isComplete() const;
    bool matches(const QJsonObject &record) const;

    static QStringList texts(const QJsonValue &value);

private:
    QList<QPair<QStringList, QStringList>> conditions_;
    bool complete_ = true;
};

} // namespace sample
