#include "sample/TemplateRenderer.h"

#include "sample/Collections.h"
#include "sample/PostedPictures.h"
#include "sample/RecordFilter.h"
#include "sample/RecordedRequest.h"
#include "sample/ServerClock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace sample {

TemplateRenderer::TemplateRenderer(const RecordedRequest &request, const Collections &collections,
                                   const ServerClock &clock)
    : request_(request), collections_(collections), clock_(clock)
{
}

void TemplateRenderer::bind(const QString &name, const QJsonValue &value)
{
    bindings_.insert(name, value);
}

void TemplateRenderer::unbind(const QString &name)
{
    bindings_.remove(name);
}

std::optional<QJsonValue> TemplateRenderer::resolve(const QString &expression) const
{
    QString body = expression.startsWith('$') ? expression.mid(1) : expression;
    QString conversion;
    const qsizetype colon = body.indexOf(':');
    if (colon > 0 && !body.left(colon).contains('.')) {
        conversion = body.left(colon);
        body = body.mid(colon + 1);
    }
    QStringList fields = body.split('.');
    std::optional<QJsonValue> value = source(fields.takeFirst(), fields);
    for (const QString &field : fields) {
        if (!value)
            return std::nullopt;
        value = walk(*value, field);
    }
    if (!value || conversion.isEmpty())
        return value;
    return convert(conversion, *value);
}

std::optional<QJsonValue> TemplateRenderer::render(const QJsonValue &templateValue) const
{
    if (templateValue.isString()) {
        const QString text = templateValue.toString();
        if (text.startsWith(QLatin1String("$$")))
            return QJsonValue(text.mid(1));
        return text.startsWith('$') ? resolve(text) : templateValue;
    }
    if (templateValue.isObject())
        return renderObject(templateValue.toObject());
    if (templateValue.isArray()) {
        QJsonArray rendered;
        for (const QJsonValue &element : templateValue.toArray()) {
            if (auto value = render(element))
                rendered.append(*value);
        }
        return rendered;
    }
    return templateValue;
}

std::optional<QJsonValue> TemplateRenderer::source(const QString &name, QStringList &fields) const
{
    if (name == QLatin1String("param")) {
        if (fields.isEmpty() || !request_.hasParam(fields.first()))
            return std::nullopt;
        return QJsonValue(request_.param(fields.takeFirst()));
    }
    if (name == QLatin1String("collection")) {
        if (fields.isEmpty())
            return std::nullopt;
        return collections_.all(fields.takeFirst());
    }
    if (name == QLatin1String("origin")) {
        // The address the client reached this server at, for absolute links to its own pages.
        const QByteArray host = request_.header("Host");
        if (host.isEmpty())
            return std::nullopt;
        return QJsonValue(QStringLiteral("http://%1").arg(QString::fromLatin1(host)));
    }
    if (name == QLatin1String("now"))
        return QJsonValue(clock_.now());
    if (name == QLatin1String("nowMs"))
        return QJsonValue(clock_.nowMs());
    if (name == QLatin1String("today")) {
        // The portal's day, as its date texts ("lastSignedDate") are written.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(clock_.now(), QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
        return QJsonValue(now.toString(QStringLiteral("yyyy-MM-dd")));
    }
    const auto it = bindings_.constFind(name);
    if (it == bindings_.cend())
        return std::nullopt;
    return it.value();
}

std::optional<QJsonValue> TemplateRenderer::renderObject(const QJsonObject &templateObject) const
{
    if (templateObject.contains(QLatin1String("$first")))
        return renderFirst(templateObject.value(QLatin1String("$first")));
    if (templateObject.contains(QLatin1String("$concat")))
        return renderConcat(templateObject.value(QLatin1String("$concat")));
    if (templateObject.contains(QLatin1String("$if")))
        return renderIf(templateObject);
    if (templateObject.contains(QLatin1String("$sum")))
        return renderSum(templateObject.value(QLatin1String("$sum")));
    if (templateObject.contains(QLatin1String("$each")))
        return renderEach(templateObject.value(QLatin1String("$each")), templateObject.value(QLatin1String("item")));
    if (templateObject.contains(QLatin1String("$object")))
        return renderObjectOf(templateObject.value(QLatin1String("$object")),
                              templateObject.value(QLatin1String("key")).toString(),
                              templateObject.value(QLatin1String("value")).toString());
    if (templateObject.contains(QLatin1String("$secondsUntil")))
        return renderSecondsUntil(templateObject.value(QLatin1String("$secondsUntil")));
    if (templateObject.contains(QLatin1String("$salePhase")))
        return renderSalePhase(templateObject.value(QLatin1String("$salePhase")));
    if (templateObject.contains(QLatin1String("$takeOne")))
        return renderTakeOne(templateObject.value(QLatin1String("$takeOne")));
    if (templateObject.contains(QLatin1String("$select")))
        return renderSelect(templateObject.value(QLatin1String("$select")).toObject());
    if (templateObject.contains(QLatin1String("$one")))
        return renderOne(templateObject.value(QLatin1String("$one")));
    if (templateObject.contains(QLatin1String("$jsonTextOf"))) {
        const auto value = render(templateObject.value(QLatin1String("$jsonTextOf")));
        return value ? convert(QStringLiteral("jsonText"), *value) : std::nullopt;
    }
    QJsonObject rendered;
    if (templateObject.contains(QLatin1String("$base"))) {
        const auto base = render(templateObject.value(QLatin1String("$base")));
        if (!base || !base->isObject())
            return std::nullopt;
        rendered = base->toObject();
    }
    for (auto it = templateObject.begin(); it != templateObject.end(); ++it) {
        if (it.key() == QLatin1String("$base"))
            continue;
        if (auto value = render(it.value()))
            rendered.insert(it.key(), *value);
    }
    return rendered;
}

std::optional<QJsonValue> TemplateRenderer::renderFirst(const QJsonValue &candidates) const
{
    for (const QJsonValue &candidate : candidates.toArray()) {
        if (auto value = render(candidate))
            return value;
    }
    return std::nullopt;
}

std::optional<QJsonValue> TemplateRenderer::renderConcat(const QJsonValue &parts) const
{
    QString text;
    for (const QJsonValue &part : parts.toArray()) {
        const auto value = render(part);
        if (!value)
            return std::nullopt;
        text += value->isDouble() ? QString::number(value->toDouble(), 'g', 15) : value->toString();
    }
    return QJsonValue(text);
}

std::optional<QJsonValue> TemplateRenderer::renderIf(const QJsonObject &templateObject) const
{
    if (!render(templateObject.value(QLatin1String("$if"))))
        return std::nullopt;
    return render(templateObject.value(QLatin1String("then")));
}

std::optional<QJsonValue> TemplateRenderer::renderSelect(const QJsonObject &step) const
{
    const RecordFilter filter(step.value(QLatin1String("where")).toObject(), *this);
    const qint64 limit = wholeNumber(step.value(QLatin1String("limit"))).value_or(-1);
    QJsonArray selected;
    for (const QJsonValue &record : collections_.all(step.value(QLatin1String("from")).toString())) {
        if (limit >= 0 && selected.size() >= limit)
            break;
        if (filter.matches(record.toObject()))
            selected.append(record);
    }
    return selected;
}

std::optional<QJsonValue> TemplateRenderer::renderOne(const QJsonValue &list) const
{
    const auto rendered = render(list);
    if (!rendered || !rendered->isArray() || rendered->toArray().isEmpty())
        return std::nullopt;
    return rendered->toArray().first();
}

std::optional<QJsonValue> TemplateRenderer::renderEach(const QJsonValue &list, const QJsonValue &item) const
{
    const auto elements = render(list);
    if (!elements || !elements->isArray())
        return std::nullopt;
    TemplateRenderer inner = *this;
    QJsonArray rendered;
    for (const QJsonValue &element : elements->toArray()) {
        inner.bind(QStringLiteral("self"), element);
        if (auto value = inner.render(item))
            rendered.append(*value);
    }
    return rendered;
}

std::optional<QJsonValue> TemplateRenderer::renderObjectOf(const QJsonValue &list, const QString &keyField,
                                                           const QString &valueField) const
{
    const auto records = render(list);
    if (!records || !records->isArray())
        return std::nullopt;
    QJsonObject object;
    for (const QJsonValue &record : records->toArray()) {
        const QString key = RecordFilter::texts(record.toObject().value(keyField)).value(0);
        const auto value = walk(record, valueField);
        if (!key.isEmpty() && value)
            object.insert(key, *value);
    }
    return object;
}

std::optional<qint64> TemplateRenderer::wholeNumber(const QJsonValue &expression) const
{
    const auto value = render(expression);
    const auto number = value ? convert(QStringLiteral("int"), *value) : std::nullopt;
    if (!number)
        return std::nullopt;
    return number->toInteger();
}

std::optional<QJsonValue> TemplateRenderer::renderSum(const QJsonValue &parts) const
{
    qint64 sum = 0;
    for (const QJsonValue &part : parts.toArray()) {
        const auto number = wholeNumber(part);
        if (!number)
            return std::nullopt;
        sum += *number;
    }
    return QJsonValue(sum);
}

std::optional<QJsonValue> TemplateRenderer::renderTakeOne(const QJsonValue &expression) const
{
    const auto count = wholeNumber(expression);
    if (!count)
        return std::nullopt;
    return QJsonValue(*count > 0 ? *count - 1 : *count);
}

std::optional<QJsonValue> TemplateRenderer::renderSecondsUntil(const QJsonValue &expression) const
{
    const auto seconds = wholeNumber(expression);
    if (!seconds)
        return std::nullopt;
    const qint64 left = clock_.origin() + *seconds - clock_.now();
    return QJsonValue(std::max<qint64>(left, 0));
}

std::optional<QJsonValue> TemplateRenderer::renderSalePhase(const QJsonValue &window) const
{
    const QJsonObject bounds = window.toObject();
    const auto start = wholeNumber(bounds.value(QLatin1String("start")));
    const auto end = wholeNumber(bounds.value(QLatin1String("end")));
    if (!start || !end)
        return std::nullopt;
    const qint64 now = clock_.now() - clock_.origin();
    if (now < *start)
        return QJsonValue(1);
    return QJsonValue(now < *end ? 2 : 3);
}

std::optional<QJsonValue> TemplateRenderer::walk(const QJsonValue &value, const QString &field)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (!object.contains(field))
            return std::nullopt;
        return object.value(field);
    }
    if (value.isArray()) {
        // A field of a list is the list of that field of each element: "$page.creator".
        QJsonArray fieldValues;
        for (const QJsonValue &element : value.toArray()) {
            if (auto fieldValue = walk(element, field))
                fieldValues.append(*fieldValue);
        }
        return fieldValues;
    }
    return std::nullopt;
}

std::optional<QJsonValue> TemplateRenderer::convert(const QString &conversion, const QJsonValue &value)
{
    if (conversion == QLatin1String("int")) {
        if (value.isDouble()) {
            const double number = std::trunc(value.toDouble());
            return std::abs(number) < 1e15 ? std::optional<QJsonValue>(QJsonValue(qint64(number))) : std::nullopt;
        }
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<QJsonValue>(QJsonValue(number)) : std::nullopt;
    }
    if (conversion == QLatin1String("count"))
        return value.isArray() ? std::optional<QJsonValue>(QJsonValue(qint64(value.toArray().size()))) : std::nullopt;
    if (conversion == QLatin1String("split") || conversion == QLatin1String("ids")) {
        // "ids": several ids in one parameter, joined with "," as the batch calls send them.
        const QChar separator = conversion == QLatin1String("ids") ? QLatin1Char(',') : QLatin1Char(';');
        const QStringList parts = value.toString().split(separator, Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return std::nullopt;
        return QJsonArray::fromStringList(parts);
    }
    if (conversion == QLatin1String("markedText"))
        return QJsonValue(PostedPictures::markedText(value.toString()));
    if (conversion == QLatin1String("pictures")) {
        const QJsonArray pictures = PostedPictures::pictures(value.toString());
        return pictures.isEmpty() ? std::nullopt : std::optional<QJsonValue>(QJsonValue(pictures));
    }
    if (conversion == QLatin1String("json")) {
        // Only an object or a list: a form field that carries a JSON document.
        const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
        if (document.isObject())
            return QJsonValue(document.object());
        if (document.isArray())
            return QJsonValue(document.array());
        return std::nullopt;
    }
    if (conversion == QLatin1String("jsonText")) {
        if (value.isObject())
            return QJsonValue(QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)));
        if (value.isArray())
            return QJsonValue(QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace sample
