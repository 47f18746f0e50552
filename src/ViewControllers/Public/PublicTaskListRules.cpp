/*
 * Keeps the rows of a three-section conversation list and answers the table's questions about them
 * from two task arrays and two discovery lists. A reply goes through listAnswered, which sorts its
 * tasks into the arrays by type; lookups by section then go through tasksOf, which gives null for
 * a section that has no task array. A delete takes two steps: removeTaskAt hands out the task with
 * its section and row, and restore uses that record to undo it. The arrays share their task
 * objects with the lists they were filled from.
 */
#include "ViewControllers/Public/PublicTaskListRules.h"

#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/RecordReader.h"

#include <QJsonObject>

#include <algorithm>

namespace {

PublicTaskListRules::Task firstWithId(const PublicTaskListRules::TaskList &tasks, const QString &taskId)
{
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(),
                                    [&taskId](const auto &task) { return task->taskId == taskId; });
    return found == tasks.cend() ? nullptr : *found;
}

} // namespace

void PublicTaskListRules::fillTaskArrays(const TaskList &tasks)
{
    m_groupTasks.clear();
    m_userTasks.clear();
    for (const Task &task : tasks) {
        // Dropping null records here is what lets firstWithId and indexPathOfTask dereference the
        // rows unchecked.
        if (!task || task->taskId.isEmpty())
            continue;
        (task->type == kGroupType ? m_groupTasks : m_userTasks).append(task);
    }
}

PublicTaskListRules::Answer PublicTaskListRules::listAnswered(const QJsonValue &reply, const QString &showTaskId)
{
    Answer answer;
    if (!reply.isObject() || JurvanSDLibraryPublics::refusesTaskList(reply))
        return answer;
    answer.usable = true;
    const QJsonObject body = reply.toObject();
    const auto users = RecordLists::listWithArray<JurvanDiscover>(body.value(QStringLiteral("types")));
    if (users && !users->isEmpty())
        m_discoverUsers = *users;
    const auto groups = RecordLists::listWithArray<JurvanDiscover>(body.value(QStringLiteral("groups")));
    if (groups && !groups->isEmpty())
        m_discoverGroups = *groups;

    TaskList tasks = JurvanSDLibraryPublics::publicTasksWithArray(body.value(QStringLiteral("tasks")));
    tasks.removeIf([](const Task &task) { return task->taskId.isEmpty(); });
    if (tasks.isEmpty())
        return answer;
    // A push names a conversation that is often new: someone's first message is only in this list.
    if (!showTaskId.isEmpty())
        answer.taskToShow = firstWithId(tasks, showTaskId);
    // The arrays are filled before the move below empties the local list.
    fillTaskArrays(tasks);
    answer.tasks = std::move(tasks);
    return answer;
}

PublicTaskListRules::TaskList *PublicTaskListRules::tasksOf(int section)
{
    // The const overload chooses the array; casting the const away is allowed because this
    // overload runs on a non-const object.
    return const_cast<TaskList *>(std::as_const(*this).tasksOf(section));
}

const PublicTaskListRules::TaskList *PublicTaskListRules::tasksOf(int section) const
{
    switch (section) {
    case GroupSection:
        return &m_groupTasks;
    case PeopleSection:
        return &m_userTasks;
    default:
        return nullptr;
    }
}

int PublicTaskListRules::numberOfRowsInSection(int section) const
{
    if (section == DiscoverSection)
        return showsDiscoverRow() ? 1 : 0;
    const TaskList *tasks = tasksOf(section);
    return tasks ? int(tasks->size()) : 0;
}

PublicTaskListRules::Task PublicTaskListRules::taskAt(const pf::IndexPath &indexPath) const
{
    const TaskList *tasks = tasksOf(indexPath.section());
    // QList::value gives a null task for a row outside the list, where at() requires a valid one.
    return tasks ? tasks->value(indexPath.row()) : nullptr;
}

pf::IndexPath PublicTaskListRules::indexPathOfTask(const QString &taskId) const
{
    for (const int section : {GroupSection, PeopleSection}) {
        const TaskList &tasks = *tasksOf(section);
        for (int row = 0; row < tasks.size(); ++row) {
            if (tasks.at(row)->taskId == taskId)
                return pf::IndexPath(section, row);
        }
    }
    return {};
}

QString PublicTaskListRules::headerTitle(int section) const
{
    if (numberOfRowsInSection(section) == 0)
        return QString();
    switch (section) {
    case GroupSection:
        return GroupsTitle;
    case PeopleSection:
        return PeopleTitle;
    default:
        return QString();
    }
}

qreal PublicTaskListRules::headerHeight(int section) const
{
    // The discovery row needs no title, and an empty header would leave a bare band under the bar.
    if (section == DiscoverSection)
        return kEmptySectionGap;
    // With two groups and no people, the group section gets a header of 30 and a footer of 0, the
    // people section 0.1 for both.
    return numberOfRowsInSection(section) > 0 ? kHeaderHeight : kEmptySectionGap;
}

qreal PublicTaskListRules::footerHeight(int section) const
{
    if (section == DiscoverSection)
        return 0;
    return numberOfRowsInSection(section) > 0 ? 0 : kEmptySectionGap;
}

QString PublicTaskListRules::deleteTitle(int section) const
{
    switch (section) {
    case GroupSection:
        return QuitTitle;
    case PeopleSection:
        return DeleteTitle;
    default:
        return QString();
    }
}

std::optional<PublicTaskListRules::Removal> PublicTaskListRules::removeTaskAt(const pf::IndexPath &indexPath)
{
    TaskList *tasks = tasksOf(indexPath.section());
    // takeAt requires a valid index, so the row is checked first; the discovery section has
    // already given null.
    if (!tasks || indexPath.row() < 0 || indexPath.row() >= tasks->size())
        return std::nullopt;
    return Removal{Section(indexPath.section()), indexPath.row(), tasks->takeAt(indexPath.row())};
}

void PublicTaskListRules::restore(const Removal &removal)
{
    TaskList *tasks = tasksOf(removal.section);
    if (!tasks || !removal.task || firstWithId(*tasks, removal.task->taskId))
        return;
    // The list may have shrunk since the removal: a task taken from row 4 goes to row 2 when only
    // two rows are left.
    tasks->insert(qBound(0, removal.row, int(tasks->size())), removal.task);
}

bool PublicTaskListRules::removeGroup(const Task &group)
{
    // Shared pointers are compared, so this matches the same task object, not another record with
    // an equal id.
    return group && m_groupTasks.removeOne(group);
}

bool PublicTaskListRules::mayDelete(bool anonymous, qint32 loginType, bool vipNow)
{
    // An anonymous VIP user with login type 1 may delete; with login type 0 the same user may not.
    return !anonymous || (loginType != 0 && vipNow);
}
