/*
 * Answers small questions for a conversation screen from the arguments alone, apart from
 * takeFirstUse, which reads and writes the user defaults. The row functions treat the stored
 * messages followed by the pending ones as one list, so their indexes have to stay in step.
 */
#include "ViewControllers/Public/PublicConversationRules.h"

#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QUrl>

namespace {

constexpr qint64 kSeparatorGapSeconds = 1800;

} // namespace

// Prefers the given task, then the listed one with the same id. Both are returned as the shared
// object itself, so a change made in the settings reaches its other holders; the task made as a
// last resort is not added to the list.
std::shared_ptr<JurvanPublicTask> PublicConversationRules::settingsTask(const std::shared_ptr<JurvanPublicTask> &given,
                                                                        const QString &taskId, int taskType,
                                                                        const QString &title, const TaskList &listed)
{
    if (given)
        return given;
    for (const auto &task : listed) {
        if (task && task->taskId == taskId)
            return task;
    }
    auto made = std::make_shared<JurvanPublicTask>();
    made->taskId = taskId;
    made->type = taskType;
    made->title = title;
    made->push = true;
    return made;
}

// Asking uses up the answer: the first call for a task writes the key and returns true, and later
// calls find it and return false.
bool PublicConversationRules::takeFirstUse(const QString &taskId)
{
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    const QString key = FirstUseKeyPrefix + taskId;
    if (defaults.objectForKey(key).isValid())
        return false;
    defaults.setObject(QStringLiteral("1"), key);
    defaults.synchronize();
    return true;
}

QString PublicConversationRules::lastIdKey(qint32 loginType, bool vipNow)
{
    return loginType != 0 && vipNow ? LastIdVipKey : LastIdKey;
}

qsizetype PublicConversationRules::rowCount(const PublicList &stored, const PublicList &pending)
{
    return stored.size() + pending.size();
}

std::shared_ptr<JurvanPublic> PublicConversationRules::messageAt(const PublicList &stored, const PublicList &pending,
                                                                 qsizetype row)
{
    if (row < 0)
        return nullptr;
    if (row < stored.size())
        return stored.at(row);
    // With 3 stored and 2 pending messages, row 4 becomes pending index 1, while row 5 becomes 2
    // and gives null.
    row -= stored.size();
    return row < pending.size() ? pending.at(row) : nullptr;
}

// Searches pending before stored, and both from the end, so a duplicated id gives its last row. An
// empty id is refused, as it would match a message that has none.
qsizetype PublicConversationRules::rowOf(const PublicList &stored, const PublicList &pending, const QString &publicId)
{
    if (publicId.isEmpty())
        return -1;
    for (qsizetype i = pending.size() - 1; i >= 0; --i)
        if (pending.at(i) && pending.at(i)->publicId == publicId)
            return stored.size() + i;
    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        if (stored.at(i) && stored.at(i)->publicId == publicId)
            return i;
    return -1;
}

bool PublicConversationRules::pendingSeparatorShown(const PublicList &pending, qsizetype index)
{
    if (index < 1 || index >= pending.size())
        return false;
    const QDateTime before = pending.at(index - 1)->postTime;
    const QDateTime at = pending.at(index)->postTime;
    // A gap of exactly 1800 seconds shows no separator and 1801 does. A later message with an
    // earlier time gives a negative gap and shows none.
    return before.isValid() && at.isValid() && before.secsTo(at) > kSeparatorGapSeconds;
}

bool PublicConversationRules::showsSenderName(int taskType, const JurvanPublic &message)
{
    return taskType == Group && message.dir == 1 && !message.publicUserId.isEmpty();
}

bool PublicConversationRules::opensHomeOf(const QString &senderId, const QString &currentUserId)
{
    bool number = false;
    const qint64 id = senderId.toLongLong(&number);
    // Text that is not a number, zero, negative ids and the user's own id open nothing.
    return number && id > 0 && senderId != currentUserId;
}

PublicConversationRules::SendMessageType PublicConversationRules::sendMessageTypeFor(int taskType)
{
    return taskType == Group ? NewConversation : BackToConversation;
}

// A picture listed twice gives its last position. One that is missing falls back to 0, so the
// result is never negative, though an empty list has no picture at 0.
int PublicConversationRules::albumIndexOf(const QStringList &pictures, const QString &imageId)
{
    const qsizetype index = pictures.lastIndexOf(imageId);
    return index < 0 ? 0 : int(index);
}

bool PublicConversationRules::opensInWebPage(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
