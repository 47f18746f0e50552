/*
 * Runs the sending of drafts as a queue driven by notifications. A draft either gets an upload
 * task in the running list or waits in first-in, first-out order until a place is free. Tasks
 * report back through the notification centre, and each handler acts on the report, then tries to
 * fill the place that came free. A task counts only while it stands in the running list, so taking
 * it out is what silences it; an accepted post is the exception and is published regardless.
 * Status and progress live on the shared draft object and are written to the drafts box as they
 * change.
 */
#include "Core/API/Drafts/NewDraftPostManager.h"

#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/API/Drafts/DraftPostSearch.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/DraftPostingMarks.h"
#include "Core/API/Drafts/NSMutableArrayQueueAdditions.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonObject>

#include <cmath>

namespace {

pf::NotificationCenter &center()
{
    return pf::NotificationCenter::defaultCenter();
}

QVariant objectOf(const NewDraftPostManager::DraftPtr &draft)
{
    return QVariant::fromValue(pf::CodingPtr(draft));
}

// An integer written as a JSON number or as decimal text; nil for anything else.
std::optional<qint64> integerEntry(const QJsonObject &reply, const QString &key)
{
    // A whole number such as 1 and the text " 1 " both give 1. A fraction such as 1.5 fails the
    // first test, is no string either, and so ends as nil because ok stays false.
    const QJsonValue value = reply.value(key);
    if (value.isDouble() && std::trunc(value.toDouble()) == value.toDouble())
        return qint64(value.toDouble());
    bool ok = false;
    const qint64 number = value.isString() ? value.toString().trimmed().toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

NewDraftPostManager::NewDraftPostManager(QObject *parent) : QObject(parent)
{
    // These observers hear the reports of every upload task, not just those this queue started, so
    // the handlers have to sort out foreign and outdated ones themselves.
    center().addObserver(this, JurvanDraftUploadTaskUploadSucceedNotification,
                         [this](const pf::Notification &n) { uploadSucceed(n); });
    center().addObserver(this, JurvanDraftUploadTaskUploadImageFailedNotification,
                         [this](const pf::Notification &n) { uploadImageFailed(n); });
    center().addObserver(this, JurvanDraftUploadTaskUploadFailedNotification,
                         [this](const pf::Notification &n) { uploadFailed(n); });
    center().addObserver(this, JurvanDraftUploadTaskDidUploadSomeImageNotification,
                         [this](const pf::Notification &n) { uploadSomeImage(n); });
    center().addObserver(this, JurvanDraftUploadTaskFoundPostNotification,
                         [this](const pf::Notification &n) { foundPost(n); });
    DraftBox::followPreparedPictures();
}

NewDraftPostManager::~NewDraftPostManager()
{
    // The callbacks of these searches capture this, so none may be left to run after the queue is
    // gone.
    for (const auto &look : std::as_const(m_earlierPostLooks))
        look->cancel();
}

NewDraftPostManager &NewDraftPostManager::manager()
{
    // Never destroyed: task reports may still arrive while the process exits.
    static NewDraftPostManager *const shared = [] {
        // This runs while the static is still being initialised, so nothing that unarchive() calls
        // directly may call manager() again: re-entering the initialisation is undefined
        // behaviour.
        auto *queue = new NewDraftPostManager;
        queue->unarchive();
        return queue;
    }();
    return *shared;
}

bool NewDraftPostManager::isNetworkReachable()
{
    const bool reachable = m_reachabilityCheck ? m_reachabilityCheck() : UtilHelper::isNetWorkReachabled();
    if (!reachable)
        center().post(DraftPostManagerNetworkFailedNotification);
    return reachable;
}

NewDraftPostManager::TaskPtr NewDraftPostManager::taskForDraft(const DraftPtr &draft) const
{
    if (!draft)
        return nullptr;
    // Matches by the draft's own equality and not by pointer, so a second object equal to the
    // draft finds the same task.
    const auto found = std::find_if(m_runningList.cbegin(), m_runningList.cend(),
                                    [&draft](const TaskPtr &task) { return task->draft() && *task->draft() == *draft; });
    return found == m_runningList.cend() ? nullptr : *found;
}

bool NewDraftPostManager::isTracked(const TaskPtr &task) const
{
    // Compares the task pointer, not the draft. When a draft was withdrawn and started again, a
    // late report of its first task is therefore not taken for one of the second.
    return task && m_runningList.contains(task);
}

bool NewDraftPostManager::isWaiting(const DraftPtr &draft) const
{
    return std::any_of(m_drafts.cbegin(), m_drafts.cend(), [&draft](const DraftPtr &waiting) { return *waiting == *draft; });
}

bool NewDraftPostManager::hasFreePlace() const
{
    // With a limit of 2 and two tasks listed, a third draft waits. A limit of 0 starts nothing,
    // and paused tasks go on holding their places.
    return m_maxConcurrentDraftCount < 0 || m_runningList.size() < m_maxConcurrentDraftCount;
}

void NewDraftPostManager::checkNewPostTask()
{
    if (!isNetworkReachable())
        return;
    // The test is repeated each round because postDraft() lists a task and so uses up a place,
    // while a draft that gets no task fails at once and leaves the place to the next. Without a
    // limit the loop ends when the waiting list is empty.
    while (hasFreePlace()) {
        const std::optional<DraftPtr> next = NSMutableArrayQueueAdditions::dequeue(m_drafts);
        if (!next)
            return;
        postDraft(*next);
    }
}

QList<NewDraftPostManager::DraftPtr> NewDraftPostManager::allDrafts() const
{
    return DraftBox::allDrafts();
}

void NewDraftPostManager::removeDraftFromAllDrafts(const DraftPtr &draft)
{
    DraftBox::removeDraft(draft);
}

void NewDraftPostManager::addDraftToAllDrafts(const DraftPtr &draft)
{
    DraftBox::fileDraft(draft);
}

void NewDraftPostManager::start()
{
    m_isRunning = true;
}

bool NewDraftPostManager::isLookingForEarlierPosts() const
{
    return std::any_of(m_earlierPostLooks.cbegin(), m_earlierPostLooks.cend(),
                       [](const auto &look) { return look->isRunning(); });
}

void NewDraftPostManager::lookForEarlierPosts()
{
    // Finished searches are dropped here, not in their own callback, where that could destroy a
    // search while it is still calling.
    m_earlierPostLooks.removeIf([](const auto &look) { return !look->isRunning(); });
    const auto context = WelmClientContext::current();
    const QString userId = context ? context->loggedInUserId() : QString();
    for (const DraftPtr &draft : allDrafts()) {
        const std::optional<DraftPostingMarks::Mark> mark = draft ? DraftPostingMarks::find(draft->draftId()) : std::nullopt;
        // This task is built only to learn the parameters the draft would be sent with; it is
        // never started or listed. A mark left by another user is passed over, since the search
        // goes through the posts of the user now logged in.
        const TaskPtr task = mark && mark->userId == userId ? JurvanDraftUploadTask::taskForDraft(draft) : nullptr;
        const std::optional<QVariantMap> sent = task ? task->parameters() : std::nullopt;
        // A draft that already has a listed task is skipped here and checked again when the search
        // answers, because the user may have resent or deleted it in between.
        if (!sent || taskForDraft(draft))
            continue;
        m_earlierPostLooks.append(DraftPostSearch::look(
            draft->draftType, *sent, mark->postedAfterId, [this, draft](DraftPostSearch::Outcome outcome) {
                // A resend started meanwhile looks for itself.
                if (outcome == DraftPostSearch::Outcome::Found && DraftBox::containsDraft(draft) && !taskForDraft(draft))
                    publish(draft, PublishedMessage);
            }));
    }
}

void NewDraftPostManager::destroy()
{
    if (!m_isRunning)
        return;
    m_isRunning = false;
    for (const TaskPtr &task : m_runningList)
        task->cancelImageUploads();
}

void NewDraftPostManager::pause()
{
    destroy();
    for (const TaskPtr &task : m_runningList) {
        // A record request may already have reached the server, so its draft keeps its status and
        // waits for the answer.
        if (task->isSendingRecord())
            continue;
        const DraftPtr draft = task->draft();
        draft->postStatus = DraftPostStatus::Paused;
        center().post(DraftProgressChangedNotification, objectOf(draft));
        addDraftToAllDrafts(draft);
    }
}

void NewDraftPostManager::resume()
{
    for (const TaskPtr &task : m_runningList) {
        // A record request is never sent a second time on its own.
        if (task->isSendingRecord() || task->isBusy())
            continue;
        task->start();
        setStatus(task->draft(), DraftPostStatus::Uploading);
    }
    checkNewPostTask();
    m_isRunning = true;
}

void NewDraftPostManager::reset()
{
    m_drafts.clear();
    // The list is emptied before the first cancel, so a report made during cancel() finds its task
    // untracked and cannot change the list being walked.
    for (const TaskPtr &task : std::exchange(m_runningList, {}))
        task->cancel();
    m_isRunning = false;
}

void NewDraftPostManager::addDraft(const DraftPtr &draft)
{
    // Duplicates are dropped before the network test, so adding a draft that is already under way
    // posts no network notification.
    if (!draft || taskForDraft(draft) || isWaiting(draft))
        return;
    if (!isNetworkReachable())
        return;
    if (hasFreePlace())
        postDraft(draft);
    else
        queueDraft(draft);
}

void NewDraftPostManager::addDraftsFromArray(const QList<DraftPtr> &drafts)
{
    // Tested once for the whole array, so a missing network is announced once and not for each
    // draft.
    if (!isNetworkReachable())
        return;
    for (const DraftPtr &draft : drafts) {
        if (!draft || taskForDraft(draft) || isWaiting(draft))
            continue;
        // Asked anew for each draft, as every started task takes a place: with a limit of 2,
        // nothing running and three good drafts, two start and the third waits.
        if (hasFreePlace())
            postDraft(draft);
        else
            queueDraft(draft);
    }
}

void NewDraftPostManager::queueDraft(const DraftPtr &draft)
{
    NSMutableArrayQueueAdditions::enqueue(m_drafts, draft);
    setStatus(draft, DraftPostStatus::Waiting);
}

void NewDraftPostManager::removeDraft(const DraftPtr &draft)
{
    if (!draft)
        return;
    // The task goes first: once untracked, its picture reports can no longer store the draft back
    // into the box. Dropping the mark last ends the search for this draft at later launches.
    withdrawDraft(draft);
    removeDraftFromAllDrafts(draft);
    DraftPostingMarks::remove(draft->draftId());
}

void NewDraftPostManager::withdrawDraft(const DraftPtr &draft)
{
    if (!draft)
        return;
    cancelOperationsWithDraft(draft);
    m_drafts.removeIf([&draft](const DraftPtr &waiting) { return *waiting == *draft; });
}

void NewDraftPostManager::unarchive()
{
    // The box has to be restored first, because the search takes its drafts from there.
    DraftBox::restoreInterruptedDrafts();
    lookForEarlierPosts();
}

bool NewDraftPostManager::archive()
{
    // Pausing first lets the saved drafts carry their paused status.
    pause();
    JurvanAppStatus::sharedInstance().saveAllDrafts();
    return true;
}

void NewDraftPostManager::postDraft(const DraftPtr &draft)
{
    const TaskPtr task = JurvanDraftUploadTask::taskForDraft(draft);
    // No task was listed yet, so failDraft() only stores the status and announces the failure; its
    // cancel step finds nothing.
    if (!task) {
        failDraft(draft, DraftPostStatus::Refused, {});
        return;
    }
    // Listed before start(), since a report made during start() would otherwise be ignored as
    // untracked.
    m_runningList.append(task);
    setStatus(draft, DraftPostStatus::Uploading);
    center().post(DraftProgressChangedNotification, objectOf(draft));
    task->start();
}

void NewDraftPostManager::cancelOperationsWithDraft(const DraftPtr &draft)
{
    const TaskPtr task = taskForDraft(draft);
    if (!task)
        return;
    // Unlisted before cancel(), so whatever the cancelled task still reports is not counted as a
    // failure of the draft.
    m_runningList.removeAll(task);
    task->cancel();
}

NewDraftPostManager::ReplyOutcome NewDraftPostManager::outcomeOfReply(const QJsonValue &reply)
{
    if (!reply.isObject())
        return {};
    const QJsonObject envelope = reply.toObject();
    // The mere presence of "code" decides which entry counts. An unreadable code, such as null or
    // "abc", is refused even when "result" is 0.
    if (!envelope.contains(QStringLiteral("code"))) {
        const std::optional<qint64> result = integerEntry(envelope, QStringLiteral("result"));
        return result == 0 ? ReplyOutcome{true, PublishedMessage} : ReplyOutcome{};
    }
    const std::optional<qint64> code = integerEntry(envelope, QStringLiteral("code"));
    if (code == 0)
        return {true, PublishedMessage};
    if (code == 1)
        return {true, UnderReviewMessage};
    // A code of -3 puts "(-3)" at the end of the message, while an unexpected positive one such as
    // 2 falls through to the refusal without words.
    if (code && *code < 0)
        return {false, NoRightMessageFormat.arg(*code)};
    return {};
}

void NewDraftPostManager::uploadSucceed(const pf::Notification &notification)
{
    const DraftPtr draft = JurvanDraftUploadTask::draftOfNotification(notification);
    if (!draft)
        return;
    // Needed only for refusals. A success is published even when the task was withdrawn meanwhile,
    // because the post now exists on the server; a refusal of a withdrawn draft concerns nobody.
    const bool tracked = isTracked(JurvanDraftUploadTask::taskOfNotification(notification));
    const ReplyOutcome outcome =
        outcomeOfReply(notification.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).value<QJsonValue>());
    if (outcome.published) {
        publish(draft, outcome.message);
        checkNewPostTask();
        return;
    }
    if (tracked)
        failDraft(draft, DraftPostStatus::Refused,
                  {{DraftPostManagerErrorMessageUserInfoKey, outcome.message}, {DraftPostManagerSuccessUserInfoKey, false}});
    checkNewPostTask();
}

void NewDraftPostManager::publish(const DraftPtr &draft, const QString &message)
{
    draft->progress = 1;
    draft->postStatus = DraftPostStatus::Published;
    // Removed before the announcement, so observers that read the drafts box no longer find the
    // draft there. This also unlists the task, which lets the callers fill its place.
    removeDraft(draft);
    center().post(DraftPostFinishedNotification, objectOf(draft),
                  {{DraftPostManagerErrorMessageUserInfoKey, message}, {DraftPostManagerSuccessUserInfoKey, true}});
}

void NewDraftPostManager::foundPost(const pf::Notification &notification)
{
    const TaskPtr task = JurvanDraftUploadTask::taskOfNotification(notification);
    if (!isTracked(task))
        return;
    publish(task->draft(), PublishedMessage);
    checkNewPostTask();
}

void NewDraftPostManager::uploadImageFailed(const pf::Notification &notification)
{
    const TaskPtr task = JurvanDraftUploadTask::taskOfNotification(notification);
    // A draft taken out of the queue (deleted, re-edited) reports nothing any more.
    if (!isTracked(task))
        return;
    failDraft(task->draft(), DraftPostStatus::Failed, {});
    checkNewPostTask();
}

void NewDraftPostManager::uploadFailed(const pf::Notification &notification)
{
    const TaskPtr task = JurvanDraftUploadTask::taskOfNotification(notification);
    if (!isTracked(task))
        return;
    failDraft(task->draft(), DraftPostStatus::Refused, {});
    checkNewPostTask();
}

void NewDraftPostManager::failDraft(const DraftPtr &draft, qint32 status, const QVariantMap &userInfo)
{
    // The status is stored before observers hear of the failure. The task is unlisted only after
    // them, so its place is still taken while they run, and callers look for the next draft
    // afterwards.
    setStatus(draft, status);
    center().post(DraftPostFailedNotification, objectOf(draft), userInfo);
    cancelOperationsWithDraft(draft);
}

void NewDraftPostManager::uploadSomeImage(const pf::Notification &notification)
{
    const TaskPtr task = JurvanDraftUploadTask::taskOfNotification(notification);
    if (!isTracked(task))
        return;
    const DraftPtr draft = task->draft();
    // The extra 1 stands for the record request and also avoids dividing by zero. With four
    // pictures, two done give 2/5 = 0.4 and all four give 0.8; only publish() sets 1.
    draft->progress = float(task->numberOfCompletedImages()) / float(task->numberOfTotalImages() + 1);
    // The new picture id is stored at once, so that picture is never uploaded again.
    DraftBox::storeDraft(draft);
    center().post(DraftProgressChangedNotification, objectOf(draft));
}

void NewDraftPostManager::setStatus(const DraftPtr &draft, qint32 status)
{
    draft->postStatus = status;
    DraftBox::storeDraft(draft);
}
