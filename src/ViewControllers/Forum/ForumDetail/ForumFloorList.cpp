/*
 * Turns the server's JSON pages into floors and keeps two lists of them. Received floors go to
 * m_serverFloors, which is then copied over m_comments, the rows shown; a floor posted here enters
 * m_comments only. Both lists point to the same comment objects. Users must be taken before the
 * floors of their page, because author details are written into a floor once, as it is received.
 */
#include "ViewControllers/Forum/ForumDetail/ForumFloorList.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"

#include <QJsonArray>

#include <algorithm>

void ForumFloorList::takeUsers(const QJsonValue &users)
{
    const auto list = JurvanAPIUtil::arrayOrNilOfData(users);
    if (!list)
        return;
    for (const QJsonValue &element : *list) {
        if (auto user = JurvanUser::fromDictionary(element))
            m_users.insert(user->userId, user);
    }
}

void ForumFloorList::replaceWithCommentsData(const QJsonValue &items)
{
    m_serverFloors.clear();
    // The list was cleared first, so items that are no array leave no rows at all.
    appendCommentsData(items);
}

void ForumFloorList::appendCommentsData(const QJsonValue &items)
{
    addFromServer(items);
    // The copy runs even when the page brought nothing, and drops the rows added by insertComment.
    m_comments = m_serverFloors;
}

void ForumFloorList::addFromServer(const QJsonValue &items)
{
    const auto list = JurvanAPIUtil::arrayOrNilOfData(items);
    if (!list)
        return;
    for (const QJsonValue &element : *list) {
        auto floor = JurvanAudioComment::fromDictionary(element);
        if (!floor)
            continue;
        // An unknown author leaves the floor's own values alone; a known one without a region
        // empties the region name.
        if (const auto author = m_users.value(floor->commentUserId)) {
            floor->commentUserRegionName = author->region ? author->region->name : QString();
            floor->commentUserAddr = author->addr;
            floor->userLevel = author->level;
        }
        m_serverFloors.append(floor);
    }
}

void ForumFloorList::insertComment(const std::shared_ptr<JurvanAudioComment> &comment, bool descend)
{
    if (!comment)
        return;
    if (descend)
        m_comments.prepend(comment);
    else
        m_comments.append(comment);
}

namespace {

// A page loaded since holds the same floor as another record: it is the same floor by its id.
bool isFloor(const std::shared_ptr<JurvanAudioComment> &candidate, const JurvanAudioComment &floor)
{
    // Two floors without an id match only as the same object, otherwise every floor with an empty
    // id would count as one.
    return candidate.get() == &floor || (!floor.commentId.isEmpty() && candidate->commentId == floor.commentId);
}

} // namespace

qsizetype ForumFloorList::removeComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!comment)
        return -1;
    // Without this the next appendCommentsData would bring the floor back. It also moves maxId:
    // after floors 5, 6 and 7, removing 7 makes the next page start after 6.
    m_serverFloors.removeIf([&](const auto &candidate) { return isFloor(candidate, *comment); });
    const qsizetype row = rowOf(comment);
    if (row >= 0)
        m_comments.removeAt(row);
    return row;
}

qsizetype ForumFloorList::rowOf(const std::shared_ptr<JurvanAudioComment> &comment) const
{
    if (!comment)
        return -1;
    const auto found = std::find_if(m_comments.cbegin(), m_comments.cend(),
                                    [&](const auto &candidate) { return isFloor(candidate, *comment); });
    return found == m_comments.cend() ? -1 : found - m_comments.cbegin();
}

QString ForumFloorList::maxId() const
{
    return m_serverFloors.isEmpty() ? QString() : m_serverFloors.last()->commentId;
}
