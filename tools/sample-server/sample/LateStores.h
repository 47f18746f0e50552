#pragma once

#include "sample/PartSpools.h"
#include "sample/RecordedRequest.h"

#include <QList>

#include <mutex>

namespace sample {

// Requests received now and handled later (the fault StoredLate): each waits until the server
// clock has passed its moment, then runs before the next request is served, so that what it
// stores is there for whoever looks from then on. Requests are served on worker threads: every
// operation may be called from any thread.
class LateStores {
public:
    struct Late {
        RecordedRequest request;
        PartSpools spools;
        qint64 dueMs = 0; // on the server clock
    };

    void add(Late late);
    // Those due at the time, in the order they fall due; each is handed out once.
    QList<Late> takeDue(qint64 nowMs);
    void clear();

private:
    std::mutex mutex_;
    QList<Late> waiting_;
};

} // namespace sample
