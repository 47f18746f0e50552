#include "sample/RouteEngine.h"

#include "sample/Collections.h"
#include "sample/KeywordMatch.h"
#include "sample/RecordFilter.h"
#include "sample/RecordedRequest.h"
#include "sample/ServerState.h"
#include "sample/TemplateRenderer.h"

#include <algorithm>

namespace sample {

namespace {

QJsonArray asList(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray{value};
    return {};
}

QJsonArray slice(const QJsonArray &records, qsizetype start, qsizetype end)
{
    QJsonArray part;
    for (qsizetype i = start; i < end; ++i)
        part.append(records.at(i));
    return part;
}

QJsonArray reversedRecords(const QJsonArray &records)
{
    QJsonArray reversed;
    for (qsizetype i = records.size() - 1; i >= 0; --i)
        reversed.append(records.at(i));
    return reversed;
}

double numberAt(const QJsonObject &record, const QString &dottedField)
{
    QJsonValue value = record;
    for (const QString &field : dottedField.split('.'))
        value = value.toObject().value(field);
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

const QJsonObject &notSignedInReply()
{
    static const QJsonObject reply{{"code", 1}, {"result", 1}, {"message", "未登录进行操作"}};
    return reply;
}

} // namespace

RouteEngine::RouteEngine(ServerState &state) : state_(state), actions_(state)
{
}

Reply RouteEngine::run(const QJsonObject &route, const RecordedRequest &request, const PartSpools &spools) const
{
    const QString method = route.value("method").toString();
    if (!method.isEmpty() && method.compare(request.method, Qt::CaseInsensitive) != 0)
        return Reply::error(405, QStringLiteral("method not allowed"));
    std::optional<qint64> userId = state_.sessions.userOf(QString::fromLatin1(request.header("token")));
    if (route.value("auth").toBool() && !userId)
        return Reply::json(notSignedInReply());

    TemplateRenderer renderer(request, state_.collections, state_.clock);
    QString outcome;
    if (route.contains("action")) {
        const auto result = actions_.run(route.value("action").toString(), request, spools);
        if (!result)
            return Reply::error(500, QStringLiteral("unknown action in the route file"));
        outcome = result->outcome;
        renderer.bind(QStringLiteral("action"), result->values);
        userId = result->userId ? result->userId : userId;
    }
    bindUser(renderer, userId);
    renderer.bind(QStringLiteral("nth"), requestNumber(route, request, renderer));
    const auto variant = chooseVariant(route, request, renderer, outcome);
    if (!variant)
        return Reply::error(400, QStringLiteral("no sample reply for these parameters"));
    return runVariant(*variant, request, renderer);
}

std::optional<QJsonObject> RouteEngine::chooseVariant(const QJsonObject &route, const RecordedRequest &request,
                                                      const TemplateRenderer &renderer, const QString &outcome)
{
    const QJsonArray variants = route.contains("variants") ? route.value("variants").toArray() : QJsonArray{route};
    for (const QJsonValue &value : variants) {
        const QJsonObject variant = value.toObject();
        const bool outcomeFits = !variant.contains("outcome") || variant.value("outcome").toString() == outcome;
        if (outcomeFits && nthFits(variant.value("nth"), renderer)
            && conditionsHold(variant.value("when").toObject(), request, renderer))
            return variant;
    }
    return std::nullopt;
}

// The request's number on its path, counted apart for each value of the route's "countBy"
// expression (a parameter's name, or an expression such as "$param.orderId").
int RouteEngine::requestNumber(const QJsonObject &route, const RecordedRequest &request,
                               const TemplateRenderer &renderer) const
{
    QString key;
    const QString countBy = route.value("countBy").toString();
    if (countBy.startsWith('$')) {
        if (const auto value = renderer.resolve(countBy))
            key = RecordFilter::texts(*value).value(0);
    } else if (!countBy.isEmpty()) {
        key = request.param(countBy);
    }
    return state_.sequences.next(request.path, key);
}

// "nth": a number is exactly that request; {"from": a, "to": b} the requests from a to b, either
// end open when left out.
bool RouteEngine::nthFits(const QJsonValue &nth, const TemplateRenderer &renderer)
{
    if (nth.isUndefined())
        return true;
    const int number = renderer.resolve(QStringLiteral("$nth")).value_or(QJsonValue(0)).toInt();
    if (nth.isDouble())
        return number == nth.toInt();
    const QJsonObject range = nth.toObject();
    return (!range.contains("from") || number >= range.value("from").toInt())
           && (!range.contains("to") || number <= range.value("to").toInt());
}

// A key is a parameter's name, or an expression such as "$user.userId", so that a variant can
// answer one account differently.
bool RouteEngine::conditionsHold(const QJsonObject &when, const RecordedRequest &request,
                                 const TemplateRenderer &renderer)
{
    for (auto it = when.begin(); it != when.end(); ++it) {
        std::optional<QString> actual;
        if (it.key().startsWith('$')) {
            if (const auto value = renderer.resolve(it.key()))
                actual = RecordFilter::texts(*value).value(0);
        } else if (request.hasParam(it.key())) {
            actual = request.param(it.key());
        }
        const QJsonValue expected = it.value();
        if (expected.isNull()) {
            if (actual && !actual->isEmpty())
                return false;
        } else if (expected.toString() == QLatin1String("*")) {
            if (!actual || actual->isEmpty())
                return false;
        } else if (!actual || !RecordFilter::texts(expected).contains(*actual)) {
            return false;
        }
    }
    return true;
}

Reply RouteEngine::runVariant(const QJsonObject &variant, const RecordedRequest &request,
                               TemplateRenderer &renderer) const
{
    if (auto missing = runFinds(variant.value("find"), renderer))
        return *missing;
    if (auto missing = runRemove(variant.value("remove"), renderer))
        return *missing;
    runUpdate(variant.value("update"), renderer);
    runAppend(variant.value("append"), renderer);
    runPage(variant.value("page"), request, renderer);
    runTakes(variant.value("take"), renderer);
    if (variant.contains("redirect"))
        return Reply::redirect(renderer.render(variant.value("redirect")).value_or(QJsonValue()).toString().toUtf8());
    return Reply::json(renderer.render(variant.value("reply")).value_or(QJsonObject()));
}

std::optional<Reply> RouteEngine::runFinds(const QJsonValue &steps, TemplateRenderer &renderer) const
{
    for (const QJsonValue &value : asList(steps)) {
        const QJsonObject step = value.toObject();
        const QString name = step.value("as").toString();
        const RecordFilter filter(step.value("where").toObject(), renderer);
        std::optional<QJsonObject> found;
        for (const QJsonValue &record : state_.collections.all(step.value("from").toString())) {
            if (filter.isComplete() && filter.matches(record.toObject())) {
                found = record.toObject();
                break;
            }
        }
        if (found) {
            renderer.bind(name, *found);
            if (step.contains("present"))
                return Reply::json(renderer.render(step.value("present")).value_or(QJsonObject()));
            continue;
        }
        if (step.contains("missing"))
            return Reply::json(renderer.render(step.value("missing")).value_or(QJsonObject()));
        renderer.unbind(name);
    }
    return std::nullopt;
}

// One step or a list of steps; a step whose "onlyIf" renders to nothing is skipped. The
// "missing" reply (the first step's that has one) answers only when no step removed anything.
std::optional<Reply> RouteEngine::runRemove(const QJsonValue &steps, TemplateRenderer &renderer) const
{
    int removed = 0;
    std::optional<QJsonValue> missing;
    bool any = false;
    for (const QJsonValue &value : asList(steps)) {
        if (!value.isObject())
            continue;
        any = true;
        const QJsonObject options = value.toObject();
        if (!missing && options.contains("missing"))
            missing = options.value("missing");
        if (options.contains("onlyIf") && !renderer.render(options.value("onlyIf")))
            continue;
        const RecordFilter filter(options.value("where").toObject(), renderer);
        // An incomplete filter would match too much; it removes nothing.
        if (filter.isComplete())
            removed += state_.collections.removeIf(options.value("from").toString(),
                                                   [&](const QJsonObject &record) { return filter.matches(record); });
    }
    if (any && removed == 0 && missing)
        return Reply::json(renderer.render(*missing).value_or(QJsonObject()));
    return std::nullopt;
}

// One step: sets the rendered "set" fields on the matching records; a field whose value renders to
// nothing is left as it is, and an incomplete filter updates nothing. With "toTop" the changed records
// move to the top as the newest; when none matched, "orAppend" puts its "item" there instead
// (unless its "onlyIf" renders to nothing), without binding $new or $appended.
void RouteEngine::runUpdateStep(const QJsonValue &step, TemplateRenderer &renderer) const
{
    if (!step.isObject())
        return;
    const QJsonObject options = step.toObject();
    const RecordFilter filter(options.value("where").toObject(), renderer);
    const QJsonObject changes = renderer.render(options.value("set")).value_or(QJsonObject()).toObject();
    if (!filter.isComplete() || changes.isEmpty())
        return;
    const QString collection = options.value("in").toString();
    const auto placement = options.value("toTop").toBool() ? Collections::Placement::ToTop
                                                           : Collections::Placement::InPlace;
    const int updated = state_.collections.updateIf(
        collection, [&](const QJsonObject &record) { return filter.matches(record); }, changes, placement);
    const QJsonObject orAppend = options.value("orAppend").toObject();
    if (updated > 0 || orAppend.isEmpty())
        return;
    if (orAppend.contains("onlyIf") && !renderer.render(orAppend.value("onlyIf")))
        return;
    const QJsonValue item = renderer.render(orAppend.value("item")).value_or(QJsonValue());
    if (item.isObject())
        state_.collections.prepend(collection, item.toObject());
}

// One step or a list of steps, run in order, so a later step sees what an earlier one changed: a
// new comment raises its post's count in whichever collection holds the post.
void RouteEngine::runUpdate(const QJsonValue &steps, TemplateRenderer &renderer) const
{
    for (const QJsonValue &step : asList(steps))
        runUpdateStep(step, renderer);
}

void RouteEngine::runAppend(const QJsonValue &step, TemplateRenderer &renderer) const
{
    if (!step.isObject())
        return;
    const QJsonObject options = step.toObject();
    const QString collection = options.value("to").toString();
    renderer.bind(QStringLiteral("new"), QJsonObject{{"id", state_.collections.reserveId()}});
    const QJsonObject record = renderer.render(options.value("item")).value_or(QJsonObject()).toObject();
    state_.collections.prepend(collection, record);
    renderer.bind(QStringLiteral("appended"), record);
}

// Collections keep the newest record first (an append goes to the top); "reversedWhen" lists
// oldest first when its conditions, written as a variant's "when", hold.
void RouteEngine::runPage(const QJsonValue &step, const RecordedRequest &request, TemplateRenderer &renderer) const
{
    if (!step.isObject())
        return;
    const QJsonObject options = step.toObject();
    QJsonArray records = select(options, renderer);
    if (options.contains("matching"))
        records = KeywordMatch(options.value("matching").toObject(), renderer).ranked(records);
    if (options.contains("reversedWhen") && conditionsHold(options.value("reversedWhen").toObject(), request, renderer))
        records = reversedRecords(records);
    records = sortedRecords(records, options.value("sortBy").toArray(), request, renderer);
    const qsizetype size = qMax(1, options.value("size").toInt(10));
    const qsizetype start = pageStart(options, records, size, renderer);
    const qsizetype end = qMin(records.size(), start + size);
    const QJsonArray page = slice(records, start, end);
    QJsonValue next = -1;
    if (end < records.size()) {
        const QString afterField = options.value("after").toObject().value("field").toString();
        if (!afterField.isEmpty())
            next = page.last().toObject().value(afterField);
        else
            next = qint64(options.contains("pageParam") ? end / size : end);
    }
    renderer.bind(QStringLiteral("page"), renderEach(page, options.value("item"), renderer));
    renderer.bind(QStringLiteral("next"), next);
}

// "sortBy" lists numeric keys, the first deciding most: {"field": "stat.total", "descending":
// true} or "descendingWhen" (conditions as a variant's "when"). Equal records keep their order.
QJsonArray RouteEngine::sortedRecords(const QJsonArray &records, const QJsonArray &keys,
                                      const RecordedRequest &request, const TemplateRenderer &renderer)
{
    if (keys.isEmpty())
        return records;
    QList<QPair<QString, bool>> order;
    for (const QJsonValue &key : keys) {
        const QJsonObject options = key.toObject();
        const bool descending = options.value("descending").toBool()
            || (options.contains("descendingWhen")
                && conditionsHold(options.value("descendingWhen").toObject(), request, renderer));
        order.append({options.value("field").toString(), descending});
    }
    QList<QJsonObject> sorted;
    for (const QJsonValue &record : records)
        sorted.append(record.toObject());
    std::stable_sort(sorted.begin(), sorted.end(), [&order](const QJsonObject &left, const QJsonObject &right) {
        for (const auto &[field, descending] : order) {
            const double a = numberAt(left, field);
            const double b = numberAt(right, field);
            if (a != b)
                return descending ? a > b : a < b;
        }
        return false;
    });
    QJsonArray result;
    for (const QJsonObject &record : sorted)
        result.append(record);
    return result;
}

void RouteEngine::runTakes(const QJsonValue &steps, TemplateRenderer &renderer) const
{
    for (const QJsonValue &value : asList(steps)) {
        const QJsonObject step = value.toObject();
        const QJsonArray records = select(step, renderer);
        const int limit = renderer.render(step.value("limit")).value_or(QJsonValue(-1)).toInt(-1);
        const qsizetype end = limit < 0 ? records.size() : qMin(records.size(), qsizetype(limit));
        renderer.bind(step.value("as").toString(), renderEach(slice(records, 0, end), step.value("item"), renderer));
    }
}

QJsonArray RouteEngine::select(const QJsonObject &step, const TemplateRenderer &renderer) const
{
    const RecordFilter filter(step.value("where").toObject(), renderer);
    QJsonArray selected;
    for (const QJsonValue &record : state_.collections.all(step.value("from").toString())) {
        if (filter.matches(record.toObject()))
            selected.append(record);
    }
    return selected;
}

// The cursor is the index in "offset", a page number in the parameter "pageParam" names, or the
// id "after" names.
qsizetype RouteEngine::pageStart(const QJsonObject &step, const QJsonArray &records, qsizetype size,
                                 const TemplateRenderer &renderer)
{
    const QJsonObject after = step.value("after").toObject();
    if (after.isEmpty()) {
        const bool numbered = step.contains("pageParam");
        const QString param = numbered ? step.value("pageParam").toString() : QStringLiteral("offset");
        bool ok = false;
        const qsizetype cursor = renderer.resolve(QStringLiteral("$param.") + param).value_or(QJsonValue()).toString().toLongLong(&ok);
        if (!ok || cursor < 0)
            return 0;
        return qMin(numbered ? qMin(cursor, records.size()) * size : cursor, records.size());
    }
    const QString cursor = renderer.resolve(QStringLiteral("$param.") + after.value("param").toString())
                               .value_or(QJsonValue()).toString();
    if (cursor.isEmpty())
        return 0;
    const QString field = after.value("field").toString();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (RecordFilter::texts(records.at(i).toObject().value(field)).contains(cursor))
            return i + 1;
    }
    return records.size();
}

QJsonArray RouteEngine::renderEach(const QJsonArray &records, const QJsonValue &itemTemplate, TemplateRenderer &renderer)
{
    if (itemTemplate.isUndefined())
        return records;
    QJsonArray rendered;
    for (const QJsonValue &record : records) {
        renderer.bind(QStringLiteral("self"), record);
        if (auto item = renderer.render(itemTemplate))
            rendered.append(*item);
    }
    renderer.unbind(QStringLiteral("self"));
    return rendered;
}

void RouteEngine::bindUser(TemplateRenderer &renderer, std::optional<qint64> userId) const
{
    if (!userId)
        return;
    for (const QJsonValue &record : state_.collections.all(QStringLiteral("users"))) {
        if (qint64(record.toObject().value("userId").toDouble()) == *userId) {
            renderer.bind(QStringLiteral("user"), record);
            return;
        }
    }
}

} // namespace sample
