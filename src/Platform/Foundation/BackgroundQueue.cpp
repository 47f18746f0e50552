#include "Platform/Foundation/BackgroundQueue.h"

#include <QThreadPool>

namespace pf {

void BackgroundQueue::run(std::function<void()> task)
{
    QThreadPool::globalInstance()->start(std::move(task));
}

} // namespace pf
