#include "sample/LateStores.h"

#include <algorithm>

namespace sample {

void LateStores::add(Late late)
{
    std::lock_guard lock(mutex_);
    const auto after = std::upper_bound(waiting_.begin(), waiting_.end(), late.dueMs,
                                        [](qint64 due, const Late &waiting) { return due < waiting.dueMs; });
    waiting_.insert(after, std::move(late));
}

QList<LateStores::Late> LateStores::takeDue(qint64 nowMs)
{
    std::lock_guard lock(mutex_);
    const auto firstLater = std::find_if(waiting_.begin(), waiting_.end(),
                                         [nowMs](const Late &waiting) { return waiting.dueMs > nowMs; });
    QList<Late> due(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(firstLater));
    waiting_.erase(waiting_.begin(), firstLater);
    return due;
}

void LateStores::clear()
{
    std::lock_guard lock(mutex_);
    waiting_.clear();
}

} // namespace sample
