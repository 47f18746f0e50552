#include "sample/RequestLog.h"

namespace sample {

void RequestLog::append(const RecordedRequest &request)
{
    QMutexLocker lock(&mutex_);
    requests_.append(request);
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

void RequestLog::clear()
{
    QMutexLocker lock(&mutex_);
    requests_.clear();
}

} // namespace sample
