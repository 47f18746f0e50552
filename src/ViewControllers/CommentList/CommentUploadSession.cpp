/*
 * Sends one comment at a time for an article, as text, pictures or voice, and tracks the row's
 * state through it. A send method checks its input, builds the matching upload task and hands it
 * to start(), which moves the state from None to Sending. The outcome comes back through the
 * notification center, where isOwnTask() filters out other sessions' uploads before succeed() or
 * fail() runs. Success returns the state to None; failure keeps the task in Failed until resend()
 * or cancel().
 */
#include "ViewControllers/CommentList/CommentUploadSession.h"

#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/API/Uploads/ForumImageCommentUploadTask.h"
#include "Core/API/Uploads/JurvanNonimageAudioCommentUploadTask.h"
#include "Core/API/Uploads/JurvanNonimageTextCommentUploadTask.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <cmath>

CommentUploadSession::CommentUploadSession(const QString &articleId, Callbacks callbacks, QObject *parent)
    : QObject(parent), m_articleId(articleId), m_callbacks(std::move(callbacks))
{
    observeTasks();
}

void CommentUploadSession::observeTasks()
{
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    // A cast that yields null still ends as a success here; succeed() then skips the posted
    // notification but runs the callback.
    center.addObserver(this, kJurvanNonimageCommentUploadSucceedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            succeed(std::dynamic_pointer_cast<JurvanAudioComment>(
                n.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>()));
    });
    center.addObserver(this, kJurvanNonimageCommentUploadFailedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            fail(n.userInfo().value(JurvanUploadDataTaskMessageUserInfoKey).toString());
    });
    center.addObserver(this, ForumImageCommentUploadTask::FinishedNotification,
                       [this](const pf::Notification &n) { pictureCommentFinished(n); });
    center.addObserver(this, ForumImageCommentUploadTask::ImageFailedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            fail(PictureCommentFailedText);
    });
}

CommentUploadSession::~CommentUploadSession()
{
    // The observer lambdas capture this, so they must be gone before the session is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

QString CommentUploadSession::replyText(const QString &userName, const QString &text)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the user name stays
    // as typed.
    return QStringLiteral("回复 %1：%2").arg(userName, text);
}

QString CommentUploadSession::durationText(float seconds)
{
    // Counts tenths of a second and drops the rest: 3.27 seconds gives 32.7, sent as "32".
    return QString::number(qint64(std::trunc(double(seconds * 10.0f))));
}

CommentUploadSession::SendResult CommentUploadSession::sendText(const QString &text,
                                                                const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    // Failed also counts as busy: a new comment has to wait until the failed one is resent with
    // success or cancelled.
    if (m_state != RowState::None)
        return SendResult::Busy;
    // Trimming serves only this check; the text goes out with its outer spaces.
    if (text.trimmed().isEmpty())
        return SendResult::Empty;
    auto task = std::make_shared<JurvanNonimageTextCommentUploadTask>();
    task->articleId = m_articleId;
    task->commentId = replyTo ? replyTo->commentId : QString();
    task->text = replyTo ? replyText(replyTo->commentUserName, text) : text;
    start(task);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendPictureComment(
    const QString &text, const QList<pf::CodingPtr> &pictures, const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (m_state != RowState::None)
        return SendResult::Busy;
    // Either part is enough, so pictures may go without text.
    if (text.trimmed().isEmpty() && pictures.isEmpty())
        return SendResult::Empty;
    auto task = std::make_shared<ForumImageCommentUploadTask>();
    task->images = pictures;
    task->articleId = m_articleId;
    task->commentId = replyTo ? replyTo->commentId : QString();
    // Unlike sendText(), a reply here is marked by commentId alone, without the reply prefix in
    // the text.
    task->text = text;
    start(task);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendVoice(const QUrl &file, const QString &audioName,
                                                                 float seconds,
                                                                 const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (m_state != RowState::None)
        return SendResult::Busy;
    if (seconds <= 0 || audioName.isEmpty())
        return SendResult::TooShort;
    auto task = std::make_shared<JurvanNonimageAudioCommentUploadTask>();
    task->audioUrl = file;
    task->audioName = audioName;
    task->duration = durationText(seconds);
    task->articleId = m_articleId;
    task->commentId = replyTo ? replyTo->commentId : QString();
    start(task);
    return SendResult::Started;
}

void CommentUploadSession::start(std::shared_ptr<JurvanUploadDataTask> task)
{
    // Task and state are set before start(), so a notification posted during that call finds its
    // task and its outcome is not overwritten by Sending.
    m_task = std::move(task);
    m_state = RowState::Sending;
    m_task->start();
}

void CommentUploadSession::resend()
{
    if (m_state == RowState::Failed && m_task)
        start(m_task);
}

void CommentUploadSession::cancel()
{
    if (m_task)
        m_task->cancel();
    // Once the task is dropped, isOwnTask() turns away notifications that still arrive for it.
    m_task.reset();
    m_state = RowState::None;
}

bool CommentUploadSession::isOwnTask(const pf::Notification &notification) const
{
    // The null check matters: without it, a notification carrying no task would equal an empty
    // m_task.
    return m_task && notification.object().value<std::shared_ptr<JurvanUploadDataTask>>() == m_task;
}

void CommentUploadSession::pictureCommentFinished(const pf::Notification &notification)
{
    if (!isOwnTask(notification))
        return;
    const QVariantMap userInfo = notification.userInfo();
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(
        userInfo.value(ForumImageCommentUploadTask::CommentKey).value<pf::CodingPtr>());
    // The mere presence of an error key means failure, even with an empty value or a comment
    // beside it.
    if (comment && !userInfo.contains(ForumImageCommentUploadTask::ErrorMessageKey) &&
        !userInfo.contains(ForumImageCommentUploadTask::ErrorKey)) {
        succeed(comment);
        return;
    }
    const QString message = userInfo.value(ForumImageCommentUploadTask::ErrorMessageKey).toString();
    fail(message.isEmpty() ? PictureCommentFailedText : message);
}

void CommentUploadSession::succeed(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // The session is idle again before anyone is told, so a callback may send the next comment at
    // once. The local copy keeps the task alive for the type check below.
    const auto task = std::move(m_task);
    m_task.reset();
    m_state = RowState::None;
    if (comment) {
        QVariantMap userInfo{{kCommentPostedArticleIdKey, m_articleId}};
        // Only a text comment carries the post along, and only when m_post is set.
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
    // m_task stays in place because resend() starts the same task again.
    m_state = RowState::Failed;
    if (m_callbacks.failed)
        m_callbacks.failed(message);
}
