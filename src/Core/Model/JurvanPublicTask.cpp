/*
 * Turns one row of the conversation list from server JSON into a record, stores and restores it
 * through an archive, and answers whether it has unread messages. Both archive directions run
 * through one key table, so they agree on names and kinds. Unread state is not a field: isNew
 * looks the task id up in the message counts each time, so the answer can change while the record
 * does not.
 */
#include "Core/Model/JurvanPublicTask.h"

#include "Core/Model/ArchiveKeys.h"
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
    // The wire value is in milliseconds; the part below a second is lost here.
    task->createTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("createTime"));
    task->updateTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("updateTime"));
    task->type = reader.numberToInt(QStringLiteral("type"));
    task->push = reader.numberToBool(QStringLiteral("push"));
    return task;
}

const ArchiveKeys<JurvanPublicTask> &JurvanPublicTask::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanPublicTask>;
    // Archives already written are read by these names, so changing one would lose that field from
    // them.
    static const Keys keys{
        Keys::string(QStringLiteral("taskId"), &JurvanPublicTask::taskId),
        Keys::string(QStringLiteral("title"), &JurvanPublicTask::title),
        Keys::string(QStringLiteral("icon"), &JurvanPublicTask::iconId),
        Keys::string(QStringLiteral("message"), &JurvanPublicTask::message),
        Keys::date(QStringLiteral("createTime"), &JurvanPublicTask::createTime),
        Keys::date(QStringLiteral("updateTime"), &JurvanPublicTask::updateTime),
        Keys::custom(
            QStringLiteral("type"), ArchiveKind::Int32,
            [](const JurvanPublicTask &task, pf::KeyedArchiver &coder, const QString &key) {
                // Written for every task, so a missing key at decoding marks an archive from
                // before the key existed. The type then becomes 1, not the field's default of 0.
                coder.encodeInt32(key, task.type);
            },
            [](JurvanPublicTask &task, const pf::KeyedUnarchiver &coder, const QString &key) {
                // Conversations stored before groups existed were all with one user.
                task.type = coder.containsValueForKey(key) ? coder.decodeInt32(key) : 1;
            }),
        Keys::boolean(QStringLiteral("push"), &JurvanPublicTask::push),
    };
    return keys;
}

void JurvanPublicTask::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanPublicTask::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}

bool JurvanPublicTask::isNew(const TaskMessageCounts &counts) const
{
    return counts.hasNewMessageOfTask(taskId);
}

bool JurvanPublicTask::isNew() const
{
    // Goes through the overload above, so both answer alike for the same counts.
    return isNew(AppContext::current().taskMessageCounts());
}
