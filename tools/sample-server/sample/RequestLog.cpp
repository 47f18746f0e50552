#include "sample/RequestLog.h"

#include "sample/FormCodec.h"

namespace sample {

void RequestLog::setLimits(const Limits &limits)
{
    QMutexLocker lock(&mutex_);
    limits_ = limits;
    if (requests_.size() > limits_.requests)
        requests_.remove(0, requests_.size() - limits_.requests);
}

void RequestLog::append(const RecordedRequest &request)
{
    QMutexLocker lock(&mutex_);
    if (limits_.requests <= 0)
        return;
    if (requests_.size() >= limits_.requests)
        requests_.removeFirst();
    requests_.append(cut(request));
}

RecordedRequest RequestLog::cut(RecordedRequest request) const
{
    qsizetype left = limits_.bodyBytes;
    const auto keep = [&left](QByteArray &data) {
        data.truncate(qMax<qsizetype>(0, left));
        left -= data.size();
    };
    const qsizetype bodySize = request.body.size();
    keep(request.body);
    // The form is what the body decodes to, so it follows the cut.
    if (request.body.size() < bodySize && !request.form.isEmpty())
        request.form = FormCodec::decode(request.body);
    for (RecordedPart &part : request.parts)
        keep(part.data);
    return request;
}

QList<RecordedRequest> RequestLog::all() const
{
    QMutexLocker lock(&mutex_);
    return requests_;
}

QList<RecordedRequest> RequestLog::to(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const auto &request : all()) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

std::optional<RecordedRequest> RequestLog::lastTo(const QString &path) const
{
    const auto matching = to(path);
    if (matching.isEmpty())
        return std::nullopt;
    return matching.last();
}

void RequestLog::countHandled(const QString &path)
{
    QMutexLocker lock(&mutex_);
    ++handled_[path];
}

qsizetype RequestLog::handledTo(const QString &path) const
{
    QMutexLocker lock(&mutex_);
    return handled_.value(path);
}

void RequestLog::clear()
{
    QMutexLocker lock(&mutex_);
    requests_.clear();
}

} // namespace sample
