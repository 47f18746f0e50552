#include "ViewControllers/Article/CommentList/CommentUploadSession.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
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

void setRecording(JurvanNonimageAudioCommentUploadTask &task, const QUrl &file, const QString &audioName, float seconds)
{
    task.audioUrl = file;
    task.audioName = audioName;
    task.duration = CommentUploadSession::durationText(seconds);
}

} // namespace

CommentUploadSession::CommentUploadSession(const QString &articleId, Callbacks callbacks, QObject *parent)
    : QObject(parent), m_articleId(articleId), m_callbacks(std::move(callbacks))
{
    observeTasks();
}

void CommentUploadSession::observeTasks()
{
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, kJurvanNonimageCommentUploadSucceedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            succeed(std::dynamic_pointer_cast<JurvanAudioComment>(
                n.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>()));
    });
    center.addObserver(this, kJurvanNonimageCommentUploadFailedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            fail(nonimageFailureMessage(n.userInfo()));
    });
    center.addObserver(this, ForumImageCommentUploadTask::FinishedNotification,
                       [this](const pf::Notification &n) { pictureCommentFinished(n); });
    center.addObserver(this, ForumImageCommentUploadTask::ImageFailedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            fail(PictureCommentFailedText);
    });
    center.addObserver(this, JurvanShopCommentUploadTask::SucceedNotification, [this](const pf::Notification &n) {
        if (isOwnTask(n))
            succeed(std::dynamic_pointer_cast<JurvanAudioComment>(
                n.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>()));
    });
    center.addObserver(this, JurvanShopCommentUploadTask::FailedNotification, [this](const pf::Notification &n) {
        if (!isOwnTask(n))
            return;
        const QString message = n.userInfo().value(JurvanUploadDataTaskMessageUserInfoKey).toString();
        fail(message.isEmpty() ? PictureCommentFailedText : message);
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
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

QString CommentUploadSession::replyText(const QString &userName, const QString &text)
{
    return QStringLiteral("回复 %1：%2").arg(userName, text);
}

QString CommentUploadSession::durationText(float seconds)
{
    return QString::number(qint64(std::trunc(double(seconds * 10.0f))));
}

CommentUploadSession::SendResult CommentUploadSession::refusal(const QString &text, bool needsText) const
{
    if (m_state != RowState::None)
        return SendResult::Busy;
    if (needsText && text.trimmed().isEmpty())
        return SendResult::Empty;
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::voiceRefusal(const QString &audioName, float seconds) const
{
    if (m_state != RowState::None)
        return SendResult::Busy;
    if (seconds <= 0 || audioName.isEmpty())
        return SendResult::TooShort;
    return SendResult::Started;
}

QString CommentUploadSession::articleIdFor(const std::shared_ptr<JurvanAudioComment> &replyTo) const
{
    return m_articleId.isEmpty() && replyTo ? replyTo->articleId : m_articleId;
}

CommentUploadSession::SendResult CommentUploadSession::sendText(const QString &text,
                                                                const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (const SendResult refused = refusal(text, true); refused != SendResult::Started)
        return refused;
    auto task = std::make_shared<JurvanNonimageTextCommentUploadTask>();
    task->articleId = articleIdFor(replyTo);
    task->commentId = replyTo ? replyTo->commentId : QString();
    task->text = replyTo ? replyText(replyTo->commentUserName, text) : text;
    start(task, task->articleId);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendPictureComment(
    const QString &text, const QList<pf::CodingPtr> &pictures, const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (const SendResult refused = refusal(text, pictures.isEmpty()); refused != SendResult::Started)
        return refused;
    std::shared_ptr<JurvanCommentUploadTask> task;
    if (m_subject != Subject::Article)
        task = std::make_shared<JurvanShopCommentUploadTask>();
    else
        task = std::make_shared<ForumImageCommentUploadTask>();
    task->images = pictures;
    task->articleId = articleIdFor(replyTo);
    task->commentId = replyTo ? replyTo->commentId : QString();
    task->text = text;
    start(task, task->articleId);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendVoice(const QUrl &file, const QString &audioName,
                                                                 float seconds,
                                                                 const std::shared_ptr<JurvanAudioComment> &replyTo)
{
    if (const SendResult refused = voiceRefusal(audioName, seconds); refused != SendResult::Started)
        return refused;
    auto task = std::make_shared<JurvanNonimageAudioCommentUploadTask>();
    setRecording(*task, file, audioName, seconds);
    task->onShop = m_subject == Subject::Shop;
    task->articleId = articleIdFor(replyTo);
    task->commentId = replyTo ? replyTo->commentId : QString();
    if (task->articleId.isEmpty())
        return SendResult::NoTarget;
    start(task, task->articleId);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendMessageReply(const QString &text,
                                                                        const std::shared_ptr<JurvanNewMessage> &message)
{
    if (const SendResult refused = refusal(text, true); refused != SendResult::Started)
        return refused;
    auto task = std::make_shared<JurvanMessageCommentUploadTask>(message);
    if (task->articleId.isEmpty())
        return SendResult::NoTarget;
    task->text = replyText(message->user ? message->user->userName : QString(), text);
    start(task, task->articleId);
    return SendResult::Started;
}

CommentUploadSession::SendResult CommentUploadSession::sendMessageVoiceReply(
    const QUrl &file, const QString &audioName, float seconds, const std::shared_ptr<JurvanNewMessage> &message)
{
    if (const SendResult refused = voiceRefusal(audioName, seconds); refused != SendResult::Started)
        return refused;
    auto task = std::make_shared<JurvanMessageAudioCommentUploadTask>(message);
    if (task->articleId.isEmpty())
        return SendResult::NoTarget;
    setRecording(*task, file, audioName, seconds);
    start(task, task->articleId);
    return SendResult::Started;
}

void CommentUploadSession::start(std::shared_ptr<JurvanUploadDataTask> task, const QString &articleId)
{
    m_sentArticleId = articleId;
    m_task = std::move(task);
    m_state = RowState::Sending;
    m_task->start();
}

void CommentUploadSession::resend()
{
    if (m_state == RowState::Failed && m_task)
        start(m_task, m_sentArticleId);
}

void CommentUploadSession::cancel()
{
    if (m_task)
        m_task->cancel();
    m_task.reset();
    m_state = RowState::None;
}

bool CommentUploadSession::isOwnTask(const pf::Notification &notification) const
{
    return m_task && notification.object().value<std::shared_ptr<JurvanUploadDataTask>>() == m_task;
}

void CommentUploadSession::pictureCommentFinished(const pf::Notification &notification)
{
    if (!isOwnTask(notification))
        return;
    const QVariantMap userInfo = notification.userInfo();
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(
        userInfo.value(ForumImageCommentUploadTask::CommentKey).value<pf::CodingPtr>());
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
    const auto task = std::move(m_task);
    m_task.reset();
    m_state = RowState::None;
    if (comment && m_subject == Subject::Article) {
        QVariantMap userInfo{{kCommentPostedArticleIdKey, m_sentArticleId}};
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
    m_state = RowState::Failed;
    if (m_callbacks.failed)
        m_callbacks.failed(message);
}
