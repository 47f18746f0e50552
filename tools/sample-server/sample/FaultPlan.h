#pragma once

#include "sample/Fault.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

namespace sample {

// The faults injected per request path ("/api/clip/items", "/verify", "/"), shared between the
// test thread that sets them and the worker threads that apply them.
class FaultPlan {
public:
    void inject(const QString &path, const Fault &fault);
    void clear(const QString &path);
    void clearAll();
    // The fault for this path, if any, using up one of its applications.
    std::optional<Fault> take(const QString &path);

private:
    static QString normalized(const QString &path);

    QMutex mutex_;
    QHash<QString, Fault> faults_;
};

} // namespace sample
