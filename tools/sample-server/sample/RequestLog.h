#pragma once

#include "sample/RecordedRequest.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <optional>

namespace sample {

// The recent requests the server received, in arrival order; filled by worker threads, read by
// tests. The history is bounded, so a server left running for hours keeps its memory: only the
// last `requests` records stay, and each keeps at most `bodyBytes` of its body and its
// multipart data together (the rest is cut off, the form fields decoded from what is left; the
// request itself was served whole).
class RequestLog {
public:
    struct Limits {
        qsizetype requests = 500;
        qsizetype bodyBytes = 64 * 1024;
    };

    void setLimits(const Limits &limits);
    void append(const RecordedRequest &request);
    QList<RecordedRequest> all() const;
    QList<RecordedRequest> to(const QString &path) const;
    std::optional<RecordedRequest> lastTo(const QString &path) const;
    // Requests are logged as they arrive, before their handler has stored anything; this counts
    // those whose handler has run, whatever became of the reply, since the server was made
    // (clear() leaves the counts, so a count taken before stays comparable).
    void countHandled(const QString &path);
    qsizetype handledTo(const QString &path) const;
    void clear();

private:
    RecordedRequest cut(RecordedRequest request) const;

    mutable QMutex mutex_;
    Limits limits_;
    QList<RecordedRequest> requests_;
    QHash<QString, qsizetype> handled_;
};

} // namespace sample
