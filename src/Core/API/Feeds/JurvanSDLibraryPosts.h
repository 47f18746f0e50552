#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

// Pages of forum posts: the forum's list, the signed-in user's own posts and another user's
// posts. Each answers one result dictionary once, on the main queue: "data" (the posts, their
// posters' names and avatars filled from the reply's user list), "remind" (new likes, comments
// and replies on the user's posts), "next" (the cursor as text), or "error" when the call failed.
// Only the forum's list keeps the shared post list; the first page of its default list (all
// posts) is also kept on the device per application and signed-in user, for the forum to show
// before the network answers.
class JurvanSDLibraryPosts : public JurvanSDLibraryBase
{
public:
    // Each parameter is sent only when not empty; the empty offset asks for the first page.
    static OperationPtr getContribListWithOffset(const QString &offset, const QString &type, const QString &sort,
                                                 const QString &filter, LegacyCompletion completion);
    // The user information is not used.
    static OperationPtr getContribByMeWithOffset(const QString &offset, const QVariant &userInfo,
                                                 LegacyCompletion completion);
    static OperationPtr getContribByUser(const QString &userId, const QString &offset, const QVariant &userInfo,
                                         LegacyCompletion completion);

private:
    static QVariantMap forumPage(const QJsonObject &reply, const QString &offset, const QString &type,
                                 const QString &filter);
    static void userPostsPage(const QJsonValue &reply, QVariantMap &result);
    static void addRemindAndNext(const QJsonObject &reply, QVariantMap &result);
};
