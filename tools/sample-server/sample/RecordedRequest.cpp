#include "sample/RecordedRequest.h"

namespace sample {

namespace {

std::optional<QString> find(const RecordedRequest::Pairs &pairs, const QString &name)
{
    for (const auto &pair : pairs) {
        if (pair.first == name)
            return pair.second;
    }
    return std::nullopt;
}

std::optional<QString> findParam(const RecordedRequest &request, const QString &name)
{
    if (auto value = find(request.query, name))
        return value;
    if (auto value = find(request.form, name))
        return value;
    if (auto part = request.part(name); part && part->fileName.isEmpty())
        return QString::fromUtf8(part->data);
    return std::nullopt;
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return {};
}

QString RecordedRequest::queryValue(const QString &name) const
{
    return find(query, name).value_or(QString());
}

QString RecordedRequest::formValue(const QString &name) const
{
    return find(form, name).value_or(QString());
}

std::optional<RecordedPart> RecordedRequest::part(const QString &name) const
{
    for (const auto &part : parts) {
        if (part.name == name)
            return part;
    }
    return std::nullopt;
}

QString RecordedRequest::param(const QString &name) const
{
    return findParam(*this, name).value_or(QString());
}

bool RecordedRequest::hasParam(const QString &name) const
{
    return findParam(*this, name).has_value();
}

} // namespace sample
