#include "sample/RecordFilter.h"

#include "sample/TemplateRenderer.h"

#include <QJsonArray>

#include <cmath>

namespace sample {

namespace {

// A field of a list is the list of that field of each entry: "products.id" of an order.
QJsonValue fieldOf(const QJsonValue &value, const QStringList &path, qsizetype depth = 0)
{
    if (depth == path.size())
        return value;
    if (value.isArray()) {
        QJsonArray fields;
        for (const QJsonValue &entry : value.toArray())
            fields.append(fieldOf(entry, path, depth));
        return fields;
    }
    return fieldOf(value.toObject().value(path.at(depth)), path, depth + 1);
}

bool intersects(const QStringList &left, const QStringList &right)
{
    for (const QString &text : left) {
        if (right.contains(text))
            return true;
    }
    return false;
}

} // namespace

RecordFilter::RecordFilter(const QJsonObject &where, const TemplateRenderer &renderer)
{
    for (auto it = where.begin(); it != where.end(); ++it) {
        const auto wanted = renderer.render(it.value());
        if (!wanted) {
            complete_ = false;
            continue;
        }
        const bool negated = it.key().startsWith('!');
        conditions_.append({(negated ? it.key().mid(1) : it.key()).split('.'), texts(*wanted), negated});
    }
}

bool RecordFilter::isComplete() const
{
    return complete_;
}

bool RecordFilter::matches(const QJsonObject &record) const
{
    for (const Condition &condition : conditions_) {
        if (intersects(texts(fieldOf(record, condition.path)), condition.wanted) == condition.negated)
            return false;
    }
    return true;
}

QStringList RecordFilter::texts(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return {value.toString()};
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (std::abs(number) < 1e15 && number == std::trunc(number))
            return {QString::number(qint64(number))};
        return {QString::number(number)};
    }
    case QJsonValue::Bool:
        return {value.toBool() ? QStringLiteral("1") : QStringLiteral("0")};
    case QJsonValue::Array: {
        QStringList all;
        for (const QJsonValue &element : value.toArray())
            all += texts(element);
        return all;
    }
    default:
        return {};
    }
}

} // namespace sample
