#include "Platform/Foundation/BackgroundQueue.h"

#include "Platform/Foundation/HandedTask.h"

#include <QThreadPool>

namespace pf {

void BackgroundQueue::run(std::function<void()> task)
{
    QThreadPool::globalInstance()->start(new PoolTask(std::move(task)));
}

} // namespace pf
