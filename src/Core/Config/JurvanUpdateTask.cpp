#include "Core/Config/JurvanUpdateTask.h"

JurvanUpdateTask::JurvanUpdateTask(QString taskName, double timeInterval, TaskBlock taskBlock)
    : m_taskName(std::move(taskName)), m_timeInterval(timeInterval), m_taskBlock(std::move(taskBlock))
{
}

void JurvanUpdateTask::run() const
{
    if (m_taskBlock)
        m_taskBlock();
}
