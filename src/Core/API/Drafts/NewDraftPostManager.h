#pragma once

#include "Core/API/Uploads/JurvanDraftUploadTask.h"
#include "Platform/Foundation/Notification.h"

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DraftPostSearch;
class JurvanDraft;

// The background engine of posting: editors and the drafts box hand it drafts; it starts each
// draft's upload task (pictures, then the record request), follows the task's reports, keeps
// the draft's status and progress, removes a published draft from the drafts box, and
// announces every result (DraftPostNotifications.h). The drafts box (DraftBox) is its one store:
// whatever changes is written at once, so nothing is lost when the process ends at any moment.
//
// The application shell drives it (docs/POSTING.md): manager() and start() at launch; pause()
// when the application goes to the background, resume() when it returns; archive() when it
// ends; archive() then reset() before switching to another application id.
//
// Sound rules beyond the plain queue: a draft is never sent twice at once; a record request on
// its way is never cancelled by going to the background, and is never sent again on its own;
// only an explicit success answer, or the post found among the user's own posts after a send
// whose outcome was lost, publishes (docs/POSTING.md). Main thread only.
class NewDraftPostManager : public QObject
{
    Q_OBJECT

public:
    using DraftPtr = std::shared_ptr<JurvanDraft>;
    using TaskPtr = std::shared_ptr<JurvanDraftUploadTask>;
    using ReachabilityCheck = std::function<bool()>;

    static inline const QString PublishedMessage = QStringLiteral("发布成功");
    static inline const QString UnderReviewMessage = QStringLiteral("已投稿，审核中...");
    static inline const QString NoRightMessageFormat = QStringLiteral("发布失败，请检查您有此栏目的投稿权限(%1)");

    // What a reply to a record request means.
    struct ReplyOutcome
    {
        bool published = false;
        QString message;
    };

    // A queue of its own (tests); the application uses manager().
    explicit NewDraftPostManager(QObject *parent = nullptr);
    ~NewDraftPostManager() override;

    // The one queue, made on the first call (then restored from the drafts box).
    static NewDraftPostManager &manager();

    bool isRunning() const { return m_isRunning; }
    // Negative: no limit (the default, so every draft starts when it is added).
    qint64 maxConcurrentDraftCount() const { return m_maxConcurrentDraftCount; }
    void setMaxConcurrentDraftCount(qint64 count) { m_maxConcurrentDraftCount = count; }
    // The drafts waiting for a place, first in first out.
    const QList<DraftPtr> &drafts() const { return m_drafts; }
    // The started tasks in start order (a paused task stays until its draft ends).
    const QList<TaskPtr> &runningList() const { return m_runningList; }
    // Whether the network is reachable (the shared reachability monitor unless set).
    void setReachabilityCheck(ReachabilityCheck check) { m_reachabilityCheck = std::move(check); }

    // No network posts "DraftPostManagerNetworkFailedNotification" and answers false.
    bool isNetworkReachable();
    TaskPtr taskForDraft(const DraftPtr &draft) const;
    void checkNewPostTask();
    // The drafts box: allDrafts, articleDrafts, postDrafts, zonePostDrafts, confirmDrafts.
    QList<DraftPtr> allDrafts() const;
    void removeDraftFromAllDrafts(const DraftPtr &draft);
    void addDraftToAllDrafts(const DraftPtr &draft);

    // Marks the queue running; drafts restored from the box are not started.
    void start();
    // The restore's look for the posts of earlier sends is under way.
    bool isLookingForEarlierPosts() const;
    // Cancels the picture uploads of every task when running (tasks stay listed).
    void destroy();
    // Background: picture uploads stop and their drafts are paused; a record request on its
    // way is left to end.
    void pause();
    // Foreground: paused tasks upload their missing pictures again, waiting drafts follow.
    void resume();
    // Forgets every task and waiting draft (before another application id takes over).
    void reset();

    // Starts (or queues) the draft. A draft already waiting or being sent is left alone; without
    // network nothing is queued.
    void addDraft(const DraftPtr &draft);
    void addDraftsFromArray(const QList<DraftPtr> &drafts);
    // Stops the draft's task and takes it out of the queue and the drafts box.
    void removeDraft(const DraftPtr &draft);
    // Stops the draft's task and takes it out of the queue; the drafts box keeps it (re-editing).
    void withdrawDraft(const DraftPtr &draft);

    // Restores the drafts box at launch (see DraftBox::restoreInterruptedDrafts); drafts whose
    // post request may have reached the server are looked for among the user's own posts, and a
    // found one is published.
    void unarchive();
    // pause(), then the drafts box written whole; answers true.
    bool archive();

    void postDraft(const DraftPtr &draft);
    void cancelOperationsWithDraft(const DraftPtr &draft);

    // Published only for an explicit "code" 0 ("发布成功") or 1 ("已投稿，审核中..."), or, without
    // "code", "result" 0. A negative code names the missing right; anything else is refused
    // without words.
    static ReplyOutcome outcomeOfReply(const QJsonValue &reply);

private:
    void uploadSucceed(const pf::Notification &notification);
    void uploadImageFailed(const pf::Notification &notification);
    void uploadFailed(const pf::Notification &notification);
    void uploadSomeImage(const pf::Notification &notification);
    void foundPost(const pf::Notification &notification);
    void publish(const DraftPtr &draft, const QString &message);
    void lookForEarlierPosts();
    bool isTracked(const TaskPtr &task) const;
    bool isWaiting(const DraftPtr &draft) const;
    void queueDraft(const DraftPtr &draft);
    void failDraft(const DraftPtr &draft, qint32 status, const QVariantMap &userInfo);
    void setStatus(const DraftPtr &draft, qint32 status);
    bool hasFreePlace() const;

    bool m_isRunning = false;
    qint64 m_maxConcurrentDraftCount = -1;
    QList<DraftPtr> m_drafts;
    QList<TaskPtr> m_runningList;
    ReachabilityCheck m_reachabilityCheck;
    QList<std::shared_ptr<DraftPostSearch>> m_earlierPostLooks;
};
