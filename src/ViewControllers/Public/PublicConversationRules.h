#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class JurvanPublic;
class JurvanPublicTask;
class QUrl;

// The conversation screen's rules that need no widget: what each kind of conversation offers,
// the rows the table shows (the stored messages, then the unconfirmed ones), the first-use tip,
// whose avatar opens a home and where the album opens. GUI thread (the tip reads the defaults).
class PublicConversationRules
{
public:
    using PublicList = QList<std::shared_ptr<JurvanPublic>>;
    using TaskList = QList<std::shared_ptr<JurvanPublicTask>>;

    enum TaskType { PublicAccount = 0, Person = 1, Group = 2 };
    // What "发消息" does in the home an avatar opens: back here, or a new person conversation.
    enum SendMessageType { NewConversation = 0, BackToConversation = 1 };

    static inline const QString FirstUseKeyPrefix = QStringLiteral("firstTimeUsePublic");
    static inline const QString LastIdKey = QStringLiteral("USER_DEFAULTS_KEY_LAST_PUBLICID");
    static inline const QString LastIdVipKey = QStringLiteral("USER_DEFAULTS_KEY_LAST_PUBLICID_VIP");

    // The settings button of a person conversation, the menu of a group; the public account has
    // neither.
    static bool hasRightButton(int taskType) { return taskType == Person || taskType == Group; }
    // The conversation record the settings edit: the opener's; else, for a conversation opened
    // without one ("发消息"), the listed one of that id; else a new record that wants pushes, as
    // nobody has muted a conversation that was never listed. Without a record the switch would
    // show do-not-disturb on and could never reach the server.
    static std::shared_ptr<JurvanPublicTask> settingsTask(const std::shared_ptr<JurvanPublicTask> &given,
                                                          const QString &taskId, int taskType, const QString &title,
                                                          const TaskList &listed);
    // True on the first opening of the conversation on this device, and remembered: the tip
    // shows once per conversation.
    static bool takeFirstUse(const QString &taskId);
    static QString lastIdKey(qint32 loginType, bool vipNow);

    // Rows: the stored messages first, then the unconfirmed ones; null beyond both.
    static qsizetype rowCount(const PublicList &stored, const PublicList &pending);
    static std::shared_ptr<JurvanPublic> messageAt(const PublicList &stored, const PublicList &pending, qsizetype row);
    // The row of a message by its id (server or local), the newest first; -1 when not shown.
    static qsizetype rowOf(const PublicList &stored, const PublicList &pending, const QString &publicId);
    // The time above an unconfirmed message: more than 30 minutes after the one before it in
    // its own list, never on the first.
    static bool pendingSeparatorShown(const PublicList &pending, qsizetype index);

    // A received message in a group names its sender.
    static bool showsSenderName(int taskType, const JurvanPublic &message);
    // A sender's home opens for someone with an id above 0 other than the current user.
    static bool opensHomeOf(const QString &senderId, const QString &currentUserId);
    static SendMessageType sendMessageTypeFor(int taskType);
    // The album starts at the last picture of this id, else at the first.
    static int albumIndexOf(const QStringList &pictures, const QString &imageId);
    // Only web links open in the in-app web page.
    static bool opensInWebPage(const QUrl &url);
};
