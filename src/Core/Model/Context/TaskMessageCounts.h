#pragma once

#include <QString>

// Whether a public task has a message the user has not read, as the new-content counts know it.
class TaskMessageCounts
{
public:
    virtual ~TaskMessageCounts() = default;

    virtual bool hasNewMessageOfTask(const QString &taskId) const = 0;
};
