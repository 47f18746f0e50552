#include "sample/FaultPlan.h"

namespace sample {

void FaultPlan::inject(const QString &path, const Fault &fault)
{
    QMutexLocker lock(&mutex_);
    if (fault.times == 0)
        faults_.remove(normalized(path));
    else
        faults_.insert(normalized(path), fault);
}

void FaultPlan::clear(const QString &path)
{
    QMutexLocker lock(&mutex_);
    faults_.remove(normalized(path));
}

void FaultPlan::clearAll()
{
    QMutexLocker lock(&mutex_);
    faults_.clear();
}

std::optional<Fault> FaultPlan::take(const QString &path)
{
    QMutexLocker lock(&mutex_);
    auto it = faults_.find(normalized(path));
    if (it == faults_.end())
        return std::nullopt;
    const Fault fault = it.value();
    if (it->times > 0 && --it->times == 0)
        faults_.erase(it);
    return fault;
}

QString FaultPlan::normalized(const QString &path)
{
    return path.startsWith('/') ? path : QLatin1Char('/') + path;
}

} // namespace sample
