#include "Platform/Foundation/BackgroundQueue.h"

#include "Platform/Foundation/HandedTask.h"

#include <QThreadPool>

namespace pf {

namespace {

// The pool starts the waiting task of the highest priority first, those of one priority in order.
constexpr int firstSteps = 0;
constexpr int laterSteps = -1;

} // namespace

void BackgroundQueue::run(std::function<void()> task)
{
    QThreadPool::globalInstance()->start(new PoolTask(std::move(task)), firstSteps);
}

void BackgroundQueue::runBehind(std::function<void()> task)
{
    QThreadPool::globalInstance()->start(new PoolTask(std::move(task)), laterSteps);
}

} // namespace pf
