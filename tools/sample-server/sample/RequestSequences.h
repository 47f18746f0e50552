#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace sample {

// How many requests each route has answered, per route path and optionally per a key (such as
// an order id), so that a route can script a sequence: the nth request picks its variant.
class RequestSequences {
public:
    // Counts this request and answers its number: 1 for the first of the path and key.
    int next(const QString &path, const QString &key);
    void reset();

private:
    QMutex mutex_;
    QHash<QString, int> counts_;
};

} // namespace sample
