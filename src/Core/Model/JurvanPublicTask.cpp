#include "Core/Model/JurvanPublicTask.h"

#include "Core/Model/Context/AppContext.h"
#include "Core/Model/Context/TaskMessageCounts.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanPublicTask)

std::shared_ptr<JurvanPublicTask> JurvanPublicTask::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto task = std::make_shared<JurvanPublicTask>();
    task->taskId = reader.string(QStringLiteral("taskId"));
    task->title = reader.string(QStringLiteral("title"));
    task->iconId = reader.string(QStringLiteral("imageId"));
    task->message = reader.string(QStringLiteral("message"));
    task->createTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("createTime"));
    task->updateTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("updateTime"));
    task->type = reader.numberToInt(QStringLiteral("type"));
    task->push = reader.numberToBool(QStringLiteral("push"));
    return task;
}

void JurvanPublicTask::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("taskId"), taskId);
    coder.encodeString(QStringLiteral("title"), title);
    coder.encodeString(QStringLiteral("icon"), iconId);
    coder.encodeString(QStringLiteral("message"), message);
    coder.encodeDate(QStringLiteral("createTime"), createTime);
    coder.encodeDate(QStringLiteral("updateTime"), updateTime);
    coder.encodeInt32(QStringLiteral("type"), type);
    coder.encodeBool(QStringLiteral("push"), push);
}

void JurvanPublicTask::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    taskId = coder.decodeString(QStringLiteral("taskId"));
    title = coder.decodeString(QStringLiteral("title"));
    iconId = coder.decodeString(QStringLiteral("icon"));
    message = coder.decodeString(QStringLiteral("message"));
    createTime = coder.decodeDate(QStringLiteral("createTime"));
    updateTime = coder.decodeDate(QStringLiteral("updateTime"));
    // Conversations stored before groups existed were all with one user.
    type = coder.containsValueForKey(QStringLiteral("type")) ? coder.decodeInt32(QStringLiteral("type")) : 1;
    push = coder.decodeBool(QStringLiteral("push"));
}

bool JurvanPublicTask::isNew(const TaskMessageCounts &counts) const
{
    return counts.hasNewMessageOfTask(taskId);
}

bool JurvanPublicTask::isNew() const
{
    return isNew(AppContext::current().taskMessageCounts());
}
