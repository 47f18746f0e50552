/*
 * Sends one comment, reply or voice clip at a time and works out what became of it, even when the
 * server's answer is lost. Each send method asks for admission, fills a task suited to the content
 * and subject, and hands it to start(), which wraps it in an UncertainSend. The task's end arrives
 * as a notification, becomes an outcome in taskEnded() and comes back through sendMoved(), which
 * ends in succeed() or fail() and so in the owner's callbacks. The result or failure text has to
 * be stored before the outcome is reported, because sendMoved() reads it. A failed task is kept
 * for resend() until cancel() or a success clears it.
 */
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Transport/ServerTime.h"
#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/API/Uploads/ForumImageCommentUploadTask.h"
#include "Core/API/Uploads/JurvanMessageAudioCommentUploadTask.h"
#include "Core/API/Uploads/JurvanMessageCommentUploadTask.h"
#include "Core/API/Uploads/JurvanNonimageAudioCommentUploadTask.h"
#include "Core/API/Uploads/JurvanNonimageTextCommentUploadTask.h"
#include "Core/API/Uploads/JurvanShopCommentUploadTask.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <cmath>

namespace {

// Has to run before start(), which reads the duration back from the task. It takes the base voice
// task, so it serves message replies by voice too.
void setRecording(JurvanNonimageAudioCommentUploadTask &task, const QUrl &file, const QString &audioName, float seconds)
{
    task.audioUrl = file;
    task.audioName = audioName;
    task.duration = CommentUploadSession::durationText(seconds);
}

} // namespace

// Observing begins before there is a task. Notifications that arrive in the meantime are ignored,
// because isOwnTask() answers false while m_task is null.
CommentUploadSession::CommentUploadSession(const QString &articleId, Callbacks callbacks, QObject *parent)
    : QObject(parent), m_articleId(articleId), m_callbacks(std::move(callbacks))
{
    observeTasks();
}

void CommentUploadSession::observeTasks()
{
    // The default center is shared, so the uploads of other sessions are heard here too. Each
    // handler therefore checks isOwnTask() before it acts.
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    // Yields null when the user info has no such entry or holds another type. The upload still
    // counts as accepted then, and the null travels on to the succeeded callback.
    const auto stored = [](const pf::Notification &n) {
        return std::dynamic_pointer_cast<JurvanAudioComment>(
            n.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>());
    };
    center.addObserver(this, kJurvanNonimageCommentUploadSucceedNotification, [this, stored](const pf::Notification &n) {
        if (isOwnTask(n))
            taskEnded(UncertainSend::Outcome::Accepted, stored(n), QString());
    });
    center.addObserver(this, kJurvanNonimageCommentUploadFailedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            taskEnded(failureOutcome(n.userInfo().value(JurvanUploadDataTaskErrorUserInfoKey)), nullptr,
                      nonimageFailureMessage(n.userInfo()));
    });
    // One notification reports both success and failure of a picture comment, so its handler has
    // to tell them apart from the user info.
    center.addObserver(this, ForumImageCommentUploadTask::FinishedNotification,
                       [this](const pf::Notification &n) { pictureCommentFinished(n); });
    // A picture that did not go up stops the comment before it is sent.
    center.addObserver(this, ForumImageCommentUploadTask::ImageFailedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            taskEnded(UncertainSend::Outcome::Refused, nullptr, PictureCommentFailedText);
    });
    center.addObserver(this, JurvanShopCommentUploadTask::SucceedNotification, [this, stored](const pf::Notification &n) {
        if (isOwnTask(n))
            taskEnded(UncertainSend::Outcome::Accepted, stored(n), QString());
    });
    center.addObserver(this, JurvanShopCommentUploadTask::FailedNotification, [this](const pf::Notification &n) {
        if (!isOwnTask(n))
            return;
        const QString message = n.userInfo().value(JurvanUploadDataTaskMessageUserInfoKey).toString();
        // A refusal never comes as an error: an error leaves the outcome open.
        const bool lost = n.userInfo().contains(JurvanUploadDataTaskErrorUserInfoKey);
        taskEnded(lost ? UncertainSend::Outcome::Unknown : UncertainSend::Outcome::Refused, nullptr,
                  message.isEmpty() ? PictureCommentFailedText : message);
    });
}

// A provider's voice clip that never reached the server leaves its words to the page (its voice
// failure text), where the task would say "评论失败"; a refusal keeps the server's words.
QString CommentUploadSession::nonimageFailureMessage(const QVariantMap &userInfo) const
{
    const auto error = userInfo.value(JurvanUploadDataTaskErrorUserInfoKey).value<pf::Error>();
    if (m_subject == Subject::ServiceProvider && error.domain() != JurvanUnsucceedErrorDomain)
        return QString();
    return userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString();
}

CommentUploadSession::~CommentUploadSession()
{
    // The handlers capture a raw this, so they must be gone from the center before the object is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

QString CommentUploadSession::replyText(const QString &userName, const QString &text)
{
    // The two-argument arg() fills both places in one pass. A user name that itself contains "%2"
    // stays as typed, where two chained calls would put the text into it.
    return QStringLiteral("回复 %1：%2").arg(userName, text);
}

QString CommentUploadSession::durationText(float seconds)
{
    // Whole tenths of a second, cut off rather than rounded: 12.58 gives "125". The multiplication
    // is done in float before widening: 0.7f times 10 rounds to 7 there and gives "7", while
    // widening first would leave 6.9999999 and give "6".
    return QString::number(qint64(std::trunc(double(seconds * 10.0f))));
}

// A send that may be on the server is looked for again, never replaced by a new one.
CommentUploadSession::SendResult CommentUploadSession::admission(const QString &text, bool needsText)
{
    // Not a pure check: it may start the pending send's recheck, so call it once per attempt. This
    // test has to precede the busy test, which would otherwise catch the failed state first. The
    // newly typed text is not sent in this case.
    if (isUnsettled() && m_state == RowState::Failed) {
        resend();
        return SendResult::Rechecking;
    }
    // A plainly refused send also answers Busy, since its state is still Failed. The way is free
    // again after dropFailedSend(), cancel() or a successful re-send.
    if (m_state != RowState::None)
        return SendResult::Busy;
    // Trimming serves the test alone: "   " is refused, while " hi " goes out with its spaces.
    if (needsText && text.trimmed().isEmpty())
        return SendResult::Empty;
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::voiceAdmission(const QString &audioName, float seconds)
{
    // State comes before length, so even a clip that is too short triggers the recheck of an
    // unsettled send.
    if (const SendResult admitted = admission(QString(), false); admitted != SendResult::Started)
        return admitted;
    if (seconds <= 0 || audioName.isEmpty())
        return SendResult::TooShort;
    return SendResult::Started;
}

QString CommentUploadSession::articleIdFor(const std::shared_ptr<JurvanAudioComment> &replyTo) const
{
    // The session's own id wins. The answered comment's article is used when the session has none,
    // and with neither the result is empty.
    return m_articleId.isEmpty() && replyTo ? replyTo->articleId : m_articleId;
}

CommentUploadSession::SendResult CommentUploadSession::sendText(const QString &text,
                                                                const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (const SendResult admitted = admission(text, true); admitted != SendResult::Started)
        return admitted;
    auto task = std::make_shared<JurvanNonimageTextCommentUploadTask>();
    task->articleId = articleIdFor(replyTo);
    // An empty commentId marks a comment on the article itself.
    task->commentId = replyTo ? replyTo->commentId : QString();
    // A reply carries its addressee in the text: "谢谢" to a user named Ann is sent as "回复 Ann：谢谢".
    task->text = replyTo ? replyText(replyTo->commentUserName, text) : text;
    start(task, task->articleId, task->text);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendPictureComment(
    const QString &text, const QList<pf::CodingPtr> &pictures, const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    // Text is required only when there are no pictures; with at least one, it may be blank.
    if (const SendResult admitted = admission(text, pictures.isEmpty()); admitted != SendResult::Started)
        return admitted;
    std::shared_ptr<JurvanCommentUploadTask> task;
    // The test is for anything but an article, so a service provider's comment takes the shop task
    // too.
    if (m_subject != Subject::Article)
        task = std::make_shared<JurvanShopCommentUploadTask>();
    else
        task = std::make_shared<ForumImageCommentUploadTask>();
    task->images = pictures;
    task->articleId = articleIdFor(replyTo);
    task->commentId = replyTo ? replyTo->commentId : QString();
    // Unlike sendText(), no reply prefix is added here; commentId alone links the comment to the
    // one it answers.
    task->text = text;
    start(task, task->articleId, task->text);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendVoice(const QUrl &file, const QString &audioName,
                                                                 float seconds,
                                                                 const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (const SendResult admitted = voiceAdmission(audioName, seconds); admitted != SendResult::Started)
        return admitted;
    auto task = std::make_shared<JurvanNonimageAudioCommentUploadTask>();
    setRecording(*task, file, audioName, seconds);
    task->onShop = m_subject == Subject::Shop;
    task->articleId = articleIdFor(replyTo);
    task->commentId = replyTo ? replyTo->commentId : QString();
    // Checked before start(), so a clip without a target leaves the session idle and the next send
    // is not blocked.
    if (task->articleId.isEmpty())
        return SendResult::NoTarget;
    start(task, task->articleId, QString());
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendMessageReply(const QString &text,
                                                                        const std::shared_ptr<JurvanNewMessage> &message)
{
    if (const SendResult admitted = admission(text, true); admitted != SendResult::Started)
        return admitted;
    auto task = std::make_shared<JurvanMessageCommentUploadTask>(message);
    // The article id comes from the message, through the task's constructor, and not from the
    // session.
    if (task->articleId.isEmpty())
        return SendResult::NoTarget;
    // The message must not be null, but its user may be; the name in the prefix is then empty.
    task->text = replyText(message->user ? message->user->userName : QString(), text);
    start(task, task->articleId, task->text);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendMessageVoiceReply(
    const QUrl &file, const QString &audioName, float seconds, const std::shared_ptr<JurvanNewMessage> &message)
{
    if (const SendResult admitted = voiceAdmission(audioName, seconds); admitted != SendResult::Started)
        return admitted;
    auto task = std::make_shared<JurvanMessageAudioCommentUploadTask>(message);
    if (task->articleId.isEmpty())
        return SendResult::NoTarget;
    setRecording(*task, file, audioName, seconds);
    start(task, task->articleId, QString());
    return SendResult::Started;
}

void CommentUploadSession::start(std::shared_ptr<JurvanUploadDataTask> task, const QString &articleId,
                                 const QString &text)
{
    // Kept for the notification in succeed(), because the id may come from the answered comment
    // and differ from m_articleId.
    m_sentArticleId = articleId;
    m_task = std::move(task);
    m_state = RowState::Sending;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    const auto clip = std::dynamic_pointer_cast<JurvanNonimageAudioCommentUploadTask>(m_task);
    // What the look-up later searches by. The duration is the number of durationText(), so a clip
    // stored as "125" gives 125; text and picture comments give 0.
    m_sent = {articleId, user ? user->userId : QString(), text, clip != nullptr, clip ? clip->duration.toInt() : 0,
              ServerTime::sendingMoment(), listsOfSubject()};
    // The closures may run after the session is gone. They hold the task by shared pointer but the
    // session only through this guard.
    QPointer<CommentUploadSession> self(this);
    auto send = [self, task = m_task](std::function<void(UncertainSend::Outcome)> ended) {
        // Stored before the task starts, so that a task ending at once already finds someone to
        // report to.
        if (self)
            self->m_taskEnded = std::move(ended);
        task->start();
        return UncertainSend::Cancel([task] { task->cancel(); });
    };
    auto lookUp = [self](std::function<void(UncertainSend::Found)> found) {
        // Read when the look starts, not when the closure is made, so it sees the start moment
        // that resend() may have changed.
        const SentCommentLookUp::Sent sent = self ? self->m_sent : SentCommentLookUp::Sent();
        using Copy = std::shared_ptr<JurvanAudioComment>;
        return SentCommentLookUp::start(sent, [self, found = std::move(found)](UncertainSend::Found result,
                                                                              const Copy &copy) {
            // The copy found reads as the stored one would: the user's own details on it.
            if (copy)
                copy->loadUserInfo(JurvanSDLibraryAccount::getCurrentUser());
            // Has to precede found(), which can lead to sendMoved() and there to
            // succeed(m_result).
            if (self)
                self->m_result = copy;
            found(result);
        });
    };
    m_send = std::make_unique<UncertainSend>(std::move(send), std::move(lookUp),
                                             [this](UncertainSend::State state) { sendMoved(state); });
    // Comes after the assignment to m_send, because taskEnded() drops reports while m_send is
    // null.
    m_send->tap();
}

void CommentUploadSession::resend()
{
    if (m_state != RowState::Failed || !m_task || !m_send)
        return;
    m_state = RowState::Sending;
    // An unchecked send keeps its first start moment, since the comment being looked for dates
    // from then; after a settled failure the task is sent anew and gets a new moment. This must be
    // decided before tap() moves the state on.
    m_sent.startedAt = m_send->state() == UncertainSend::State::Unchecked ? m_sent.startedAt : ServerTime::sendingMoment();
    m_send->tap();
}

// Runs neither callback itself, so the caller has to take the upload row away. Once m_task is
// null, late notifications of the cancelled task no longer match.
void CommentUploadSession::cancel()
{
    if (m_task)
        m_task->cancel();
    m_task.reset();
    m_send.reset();
    m_state = RowState::None;
}

void CommentUploadSession::dropFailedSend()
{
    // An unsettled send is kept, because its comment may already be on the server and dropping it
    // would open the way to a duplicate.
    if (m_state == RowState::Failed && !isUnsettled())
        cancel();
}

// Where each subject's comments are listed. An article's may be a post's floors or the
// article's comments; a voice clip on a plain article is listed in neither, so its look finds
// none and it fails as before.
QList<SentCommentLookUp::List> CommentUploadSession::listsOfSubject() const
{
    if (m_subject != Subject::Article)
        return {SentCommentLookUp::List::Threaded};
    return {SentCommentLookUp::List::Threaded, SentCommentLookUp::List::Article};
}

UncertainSend::Outcome CommentUploadSession::failureOutcome(const QVariant &error)
{
    // The server's refusal comes in the facade's own domain; any other error lost the answer.
    if (error.canConvert<pf::Error>() && error.value<pf::Error>().domain() != JurvanUnsucceedErrorDomain)
        return UncertainSend::Outcome::Unknown;
    // Also the answer when the notification carries no error at all, since an empty variant does
    // not convert.
    return UncertainSend::Outcome::Refused;
}

void CommentUploadSession::taskEnded(UncertainSend::Outcome outcome, const std::shared_ptr<JurvanAudioComment> &comment,
                                     const QString &message)
{
    // A task cancelled at the answer bound still ends; the look has taken over by then.
    if (!m_send || m_send->state() != UncertainSend::State::Sending)
        return;
    // Both are set before the outcome is reported, since the report can lead straight to
    // sendMoved(). The failure text is kept for the case where a later look finds nothing.
    m_result = comment;
    m_failure = message;
    if (m_taskEnded)
        m_taskEnded(outcome);
}

void CommentUploadSession::sendMoved(UncertainSend::State state)
{
    switch (state) {
    case UncertainSend::State::Sent:
        succeed(m_result);
        return;
    // Both end in the text last stored by taskEnded(): after a look without a find, the row shows
    // why the attempt itself failed.
    case UncertainSend::State::Refused:
    case UncertainSend::State::NotThere:
        fail(m_failure);
        return;
    case UncertainSend::State::Unchecked:
        fail(UncheckedText);
        return;
    // The row stays in its sending state during a look as well, so new sends are answered Busy.
    // With no default case, a compiler can warn when a state is added.
    case UncertainSend::State::Ready:
    case UncertainSend::State::Sending:
    case UncertainSend::State::Looking:
        return;
    }
}

bool CommentUploadSession::isOwnTask(const pf::Notification &notification) const
{
    // Compares identity, not content. The null test is needed because an object that cannot be
    // read as a task gives null, which would equal an empty m_task.
    return m_task && notification.object().value<std::shared_ptr<JurvanUploadDataTask>>() == m_task;
}

void CommentUploadSession::pictureCommentFinished(const pf::Notification &notification)
{
    if (!isOwnTask(notification))
        return;
    const QVariantMap userInfo = notification.userInfo();
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(
        userInfo.value(ForumImageCommentUploadTask::CommentKey).value<pf::CodingPtr>());
    // Success needs a comment and neither error entry; a comment that arrives with an error is
    // treated as a failure.
    if (comment && !userInfo.contains(ForumImageCommentUploadTask::ErrorMessageKey) &&
        !userInfo.contains(ForumImageCommentUploadTask::ErrorKey)) {
        taskEnded(UncertainSend::Outcome::Accepted, comment, QString());
        return;
    }
    const QString message = userInfo.value(ForumImageCommentUploadTask::ErrorMessageKey).toString();
    // A refusal never comes as an error: an error leaves the outcome open.
    const bool lost = userInfo.contains(ForumImageCommentUploadTask::ErrorKey);
    // With only a message, or with nothing usable at all, the outcome is Refused; the error entry
    // alone makes it Unknown and so leaves room for a look.
    taskEnded(lost ? UncertainSend::Outcome::Unknown : UncertainSend::Outcome::Refused, nullptr,
              message.isEmpty() ? PictureCommentFailedText : message);
}

void CommentUploadSession::succeed(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Moved to a local so the task's type can still be examined below, after the session has been
    // reset. The reset comes before the callback, so the callback may start the next send. Note
    // that comment refers to m_result itself, which therefore must not be cleared here.
    const auto task = std::move(m_task);
    m_task.reset();
    m_send.reset();
    m_state = RowState::None;
    // The posting is announced for articles alone, and only with a comment to announce. The
    // callback further down runs in every case, even with null.
    if (comment && m_subject == Subject::Article) {
        QVariantMap userInfo{{kCommentPostedArticleIdKey, m_sentArticleId}};
        // The post goes along only for a comment sent by the text task; voice and picture comments
        // are announced without it.
        if (m_post && std::dynamic_pointer_cast<JurvanNonimageTextCommentUploadTask>(task))
            userInfo.insert(QStringLiteral("post"), QVariant::fromValue(m_post));
        pf::NotificationCenter::defaultCenter().post(kCommentPostedNotification,
                                                     QVariant::fromValue(pf::CodingPtr(comment)), userInfo);
    }
    if (m_callbacks.succeeded)
        m_callbacks.succeeded(comment);
}

void CommentUploadSession::fail(const QString &message)
{
    // Set before the callback, so the owner already sees the failed state. m_task, m_send and
    // m_sent are left in place, because resend() needs them.
    m_state = RowState::Failed;
    if (m_callbacks.failed)
        m_callbacks.failed(message);
}
