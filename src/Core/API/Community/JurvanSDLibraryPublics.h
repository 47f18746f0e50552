#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <functional>
#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>
#include <QString>

class JurvanPublic;
class JurvanPublicTask;

// Conversation messages ("publics") and their store on the device: every received message is a
// file of its own in its conversation's folder (per signed-in user), read back one screenful at
// a time; and the stored conversation list. Message archives and removals land later, in call
// order, off the GUI thread; reads right after them already see them. GUI thread only.
class JurvanSDLibraryPublics : public JurvanSDLibraryBase
{
public:
    using PublicList = QList<std::shared_ptr<JurvanPublic>>;
    using PublicTaskList = QList<std::shared_ptr<JurvanPublicTask>>;
    // The height in points of the conversation screen's cell for a message.
    using MessageHeight = std::function<qreal(const JurvanPublic &)>;

    static inline const QString PublicTaskListFileName = QStringLiteral("tasks");

    // A nil task id asks for "-1".
    static OperationPtr getPublicListWithTaskId(const QString &taskId, CompletionBlock completion);
    // Each argument is sent only when given.
    static OperationPtr getMorePublicListWithFirstPublicId(const QString &firstPublicId, const QString &taskId,
                                                           CompletionBlock completion);
    static OperationPtr getMorePublicListWithLastPublicId(const QString &lastPublicId, const QString &taskId,
                                                          CompletionBlock completion);
    // The message id is required.
    static OperationPtr removePublicWithId(const QString &publicId, ResultBlock result);
    static OperationPtr getPublicLatestWithCompletionBlock(CompletionBlock completion);

    // The conversation screen registers its cell's height; until it does, a screenful is the
    // whole conversation.
    static void setMessageHeightMeasure(MessageHeight measure);
    // The main screen's application frame less the navigation bar.
    static qreal screenHeightBudget();

    // The stored messages of one screenful, oldest first: the newest ones, or with a first id
    // those just older than it. Nil when nothing is stored or the first id is not stored.
    static std::optional<PublicList> publicsWithFirstId(const QString &firstPublicId, const QString &taskId);
    // Builds the messages (in the array's order) and stores each in its own conversation.
    static PublicList publicsWithArray(const QJsonValue &array);
    // Builds and stores every message in the conversation; answers the newest screenful.
    static PublicList publicsWithArray(const QJsonValue &array, const QString &taskId);
    static PublicTaskList publicTasksWithArray(const QJsonValue &array);
    // A conversation list's reply that names a "code" other than 0 (read as a whole number, so a
    // null or a non-numeric code is none): an error envelope, not an empty list.
    static bool refusesTaskList(const QJsonValue &reply);
    // Archives one message in the conversation's folder.
    static void savePublicToLocal(const std::shared_ptr<JurvanPublic> &message, const QString &taskId);
    static void removeLocalMessagesWithTaskId(const QString &taskId);
    static void removeLocalPublic(const QString &publicId, const QString &taskId);

    // The stored list, or an empty one.
    static PublicTaskList publicTaskList();
    static void savePublicTaskList(const PublicTaskList &tasks);
    static void removePublicTaskList();

private:
    static QString messageFolder(const QString &taskId);
    static QString messagePath(const QString &folder, const QString &publicId);
    static QString publicTaskListPath();
    static qreal heightOf(const JurvanPublic &message);
    static void archive(const std::shared_ptr<JurvanPublic> &message, const QString &folder);
    static std::shared_ptr<JurvanPublic> storedMessage(const QString &folder, const QString &name);
};
