/*
 * Keeps a post's floors in two lists: those parsed from the server and those shown, which can also
 * hold comments inserted locally. Users have to be taken before the comments data, because a floor
 * copies its author's details while it is parsed.
 */
#include "ViewControllers/ForumDetail/ForumFloorList.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"

#include <QJsonArray>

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
    appendCommentsData(items);
}

void ForumFloorList::appendCommentsData(const QJsonValue &items)
{
    addFromServer(items);
    // Replaces the shown list, so locally inserted comments go: with A, B from the server and X
    // inserted, appending C shows A, B, C.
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
        // With an unknown author the floor keeps the values it was parsed with.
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

// Removes from both lists, or the next append would bring the comment back. Returns its former
// shown row, -1 if it had none.
qsizetype ForumFloorList::removeComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    m_serverFloors.removeAll(comment);
    const qsizetype row = m_comments.indexOf(comment);
    if (row >= 0)
        m_comments.removeAt(row);
    return row;
}

qsizetype ForumFloorList::rowOf(const std::shared_ptr<JurvanAudioComment> &comment) const
{
    return comment ? m_comments.indexOf(comment) : -1;
}

// Reads the server's list, so a local insertion does not change the id.
QString ForumFloorList::maxId() const
{
    return m_serverFloors.isEmpty() ? QString() : m_serverFloors.last()->commentId;
}
