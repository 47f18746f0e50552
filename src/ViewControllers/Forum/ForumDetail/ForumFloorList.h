#pragma once

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class JurvanAudioComment;
class JurvanUser;

// The floors of a post as the page shows them: every floor the server sent since the last first
// page, in the order received, and the rows shown, which add the floors posted here since. The
// authors of received floors are kept for the page's life and give a floor its author's place
// and level. No widgets.
class ForumFloorList
{
public:
    using Comments = QList<std::shared_ptr<JurvanAudioComment>>;

    const Comments &comments() const { return m_comments; }
    const Comments &serverFloors() const { return m_serverFloors; }
    qsizetype count() const { return m_comments.size(); }

    // Users that make no JurvanUser are skipped; a later entry replaces an earlier one.
    void takeUsers(const QJsonValue &users);
    // A first page: the received floors start again. Elements that make no comment are skipped.
    void replaceWithCommentsData(const QJsonValue &items);
    // A next page. The rows become the received floors again, so a floor posted here leaves the
    // display with the next page of either kind (the server lists it in its place by then).
    void appendCommentsData(const QJsonValue &items);
    // A floor posted here: first when newest come first, else last. Nil is ignored.
    void insertComment(const std::shared_ptr<JurvanAudioComment> &comment, bool descend);
    // The row the floor had, -1 when it was not shown. A floor is found by its id, so a floor
    // from a page loaded before is found in a page loaded since.
    qsizetype removeComment(const std::shared_ptr<JurvanAudioComment> &comment);
    qsizetype rowOf(const std::shared_ptr<JurvanAudioComment> &comment) const;
    // The next page starts after the last floor the server sent, never after one posted here.
    QString maxId() const;

private:
    void addFromServer(const QJsonValue &items);

    Comments m_serverFloors;
    Comments m_comments;
    QHash<QString, std::shared_ptr<JurvanUser>> m_users;
};
