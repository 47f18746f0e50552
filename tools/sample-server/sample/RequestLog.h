#pragma once

#include "sample/RecordedRequest.h"

#include <QList>
#include <QMutex>

#include <optional>

namespace sample {

// Every request the server received, in arrival order; filled by worker threads, read by tests.
class RequestLog {
public:
    void append(const RecordedRequest &request);
    QList<RecordedRequest> all() const;
    QList<RecordedRequest> to(const QString &path) const;
    std::optional<RecordedRequest> lastTo(const QString &path) const;
    void clear();

private:
    mutable QMutex mutex_;
    QList<RecordedRequest> requests_;
};

} // namespace sample
