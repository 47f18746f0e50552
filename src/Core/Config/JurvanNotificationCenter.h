#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include "Core/Model/Context/TaskMessageCounts.h"

inline const QString ClipCountsDidChangeNotification = QStringLiteral("ClipCountsDidChangeNotification");
inline const QString TotalCountsOfAppDidChangeNotification = QStringLiteral("TotalCountsOfAppDidChangeNotification");
inline const QString UserLevelDidChangeNotification = QStringLiteral("UserLevelDidChangeNotification");
inline const QString PortalAppDidChangeAppIDNotification = QStringLiteral("PortalAppDidChangeAppIDNotification");

// What is new since the user last looked, behind every badge: the server's counts reply as the
// user has seen it (the base) and as it is now (the latest), per user and app, kept across
// restarts in the user defaults. Answers whether a column, a conversation or the user has
// something new and how much; marks things seen; posts the notifications that make badges
// redraw. Two pseudo columns stand for lists outside the column list: "1003" the notices on the
// user's contributions, "1005" the unread conversation messages. GUI thread only.
class JurvanNotificationCenter : public QObject, public TaskMessageCounts
{
    Q_OBJECT
public:
    static inline const QString ContribNoticesClipId = QStringLiteral("1003");
    static inline const QString TaskMessagesClipId = QStringLiteral("1005");

    static JurvanNotificationCenter &defaultCenter();

    // Loads both sides of the current user and app, and follows user, VIP and app changes.
    explicit JurvanNotificationCenter(QObject *parent = nullptr);

    // The reply's top-level dictionaries; everything else at the top is dropped.
    static QJsonObject nestedMutableDictionary(const QJsonObject &reply);
    // The sum of the task entries of a counts dictionary, each read as a whole number.
    static qint64 newTasksCountInCountsInfo(const QJsonObject &countsInfo);

    const QJsonObject &baseCountsInfo() const { return m_base; }
    const QJsonObject &latestCountsInfo() const { return m_latest; }

    // Asks the server for the counts and takes a usable reply; a failed or unusable one leaves
    // everything as it was.
    void getLatestServerInfo();
    // A counts reply: the first one for a user and app becomes the base (silently); later ones
    // become the latest, and a change is announced.
    void disposeCountsInfo(const QJsonObject &reply);

    bool hasNewContentOfCurrentUser() const;
    // Nothing is new before the column lists exist.
    bool hasNewContentInThisApp() const;
    bool hasNewContentWithClip(const QString &clipId) const;
    // The latest count less the seen one; it may be negative.
    qint64 badgeNumberOfClip(const QString &clipId) const;

    void setClipToLatest(const QString &clipId);
    void setClipToLastItemId(const QString &clipId, const QJsonValue &itemId);
    void setClipToUpdateTime(const QString &clipId, const QString &updateTime);

    void setUserMessageToZero();
    void setUserCommentsToZero();
    void setUserMsgToZero();
    void setUserOrdersToZero();
    void setUserShopsToZero();
    // The latest count as text; nil when there is none.
    QString badgeOfCurrentUserOrders() const;
    QString badgeOfCurrentUserShops() const;

    bool hasNewMessageOfTask(const QString &taskId) const override;
    void setTaskMessageHasRead(const QString &taskId);

private:
    void loadBothSides();
    void userDidChange();
    void setUserCountToZero(const QString &key);
    void stepLevel();
    void saveBase();
    void saveLatest();
    void postTotalIfNothingNew();

    QJsonObject m_base;
    QJsonObject m_latest;
    // The stored base that both sides were loaded for: it names the user and the app.
    QString m_loadedKey;
};
