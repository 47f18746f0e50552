#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class JurvanDiscover;
class JurvanUser;

// The conversation side's calls: the discover page (its kinds, people, groups), chat groups
// (details, members, applying, push switch), the conversation list and its housekeeping, and the
// address of sticker pictures. A conversation is a "task" on the wire; the list is the task "-1".
class JurvanSDLibraryDiscover : public JurvanSDLibraryBase
{
public:
    using DiscoverList = QList<std::shared_ptr<JurvanDiscover>>;
    using DiscoveredUserList = QList<std::shared_ptr<JurvanUser>>;

    JurvanSDLibraryDiscover() = delete;

    // "data" is a DiscoverList; a reply that is not a list gives the error "Get discover types
    // error!". The first argument plays no part.
    static OperationPtr getDiscoverTypesWith(const QVariant &unused, LegacyCompletion completion);
    static OperationPtr getDiscoverTypesWithCompletionBlock(CompletionBlock completion);
    // Each argument is sent only when given; "data" is a DiscoveredUserList and "next" the reply's cursor as
    // text; error "Get discover users error!". userInfo plays no part.
    static OperationPtr getDiscoverUsersWithType(const QString &type, const QString &offset, const QString &location,
                                                 const QVariant &userInfo, LegacyCompletion completion);
    // The kind is required.
    static OperationPtr getDiscoverGroupsWithType(const QString &type, const QString &offset, qint64 size,
                                                  CompletionBlock completion);

    // "size" is sent only when above 0.
    static OperationPtr getPublicTaskListWithSize(qint64 size, CompletionBlock completion);
    static OperationPtr getPublicTaskListWithCompletionBlock(CompletionBlock completion);

    // Task and group ids are required.
    static OperationPtr clearPublicTaskMessages(const QString &taskId, ResultBlock result);
    static OperationPtr deletePublicTask(const QString &taskId, ResultBlock result);
    static OperationPtr deleteGroupTask(const QString &taskId, ResultBlock result);
    static OperationPtr addToGroup(const QString &groupId, CompletionBlock completion);
    static OperationPtr getGroupInfo(const QString &groupId, CompletionBlock completion);
    static OperationPtr getGroupMembers(const QString &groupId, CompletionBlock completion);
    static OperationPtr setGroup(const QString &taskId, bool pushable, ResultBlock result);

    // "http://<current main host>/api/sticker/<id>/<icon>", both parts percent-encoded, so that a
    // sticker named in another user's message stays one path segment each; null when a part is
    // empty, "." or "..", which no encoding keeps inside the path.
    static QString stickerURLWithId(const QString &stickerId, const QString &icon);

    // The older entry point of the voice message: the send without an "after" id.
    static OperationPtr uploadMPAudioURL(const QUrl &audioURL, const QString &audioName, const QString &duration,
                                         const QString &taskId, CompletionBlock completion);

private:
    static OperationPtr getWithGroupId(const QString &path, const QString &groupId, CompletionBlock completion);
    static OperationPtr deleteTask(const QString &taskId, const QString &type, ResultBlock result);
};
