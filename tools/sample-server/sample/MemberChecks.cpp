#include "sample/MemberChecks.h"

#include <QMutexLocker>

namespace sample {

int MemberChecks::count(const QString &code)
{
    QMutexLocker lock(&mutex_);
    return ++counts_[code];
}

} // namespace sample
