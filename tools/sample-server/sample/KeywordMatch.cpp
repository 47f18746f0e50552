#include "sample/KeywordMatch.h"

#include "sample/TemplateRenderer.h"

#include <QJsonValue>

#include <algorithm>
#include <utility>

namespace sample {

KeywordMatch::KeywordMatch(const QJsonObject &options, const TemplateRenderer &renderer)
{
    text_ = renderer.render(options.value("text")).value_or(QJsonValue()).toString().trimmed();
    for (const QJsonValue &field : options.value("fields").toArray())
        fields_.append(field.toString());
}

qsizetype KeywordMatch::rank(const QJsonObject &record) const
{
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (record.value(fields_.at(i)).toString().contains(text_, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QJsonArray KeywordMatch::ranked(const QJsonArray &records) const
{
    if (text_.isEmpty())
        return {};
    QList<std::pair<qsizetype, QJsonValue>> kept;
    for (const QJsonValue &record : records) {
        const qsizetype found = rank(record.toObject());
        if (found >= 0)
            kept.append({found, record});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QJsonArray result;
    for (const auto &entry : kept)
        result.append(entry.second);
    return result;
}

} // namespace sample
