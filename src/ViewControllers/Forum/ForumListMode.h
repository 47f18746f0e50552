#pragma once

#include <QString>

// Which list a forum screen shows: the forum's posts by type and filter (the values the server
// takes), the signed-in user's own posts, the users the signed-in user blocked, or one user's
// posts. The type and filter outlive a switch to the other kinds, as the menu keeps them.
struct ForumListMode
{
    enum class Kind { Posts, ByMe, BlockList, ByUser };

    Kind kind = Kind::Posts;
    int postType = 0;       // 0 ordinary, 2 essence
    int postFilterType = 0; // 0 all, 1 active, 2 taken part in
    QString userId;         // whose posts, for ByUser

    static ForumListMode posts(int type, int filter) { return {Kind::Posts, type, filter, {}}; }
    static ForumListMode byUser(const QString &userId) { return {Kind::ByUser, 0, 0, userId}; }

    bool operator==(const ForumListMode &other) const = default;
};
