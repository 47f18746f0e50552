#include "sample/RequestSequences.h"

#include <QMutexLocker>

namespace sample {

int RequestSequences::next(const QString &path, const QString &key)
{
    QMutexLocker lock(&mutex_);
    // A NUL cannot occur in a decoded path, so path and key never run into each other.
    return ++counts_[path + QChar(0) + key];
}

void RequestSequences::reset()
{
    QMutexLocker lock(&mutex_);
    counts_.clear();
}

} // namespace sample
