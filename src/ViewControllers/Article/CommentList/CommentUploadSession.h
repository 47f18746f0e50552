#pragma once

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/API/Uploads/SentCommentLookUp.h"
#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class JurvanAudioComment;
class JurvanNewMessage;
class JurvanUploadDataTask;

namespace pf {
class Notification;
} // namespace pf

inline const QString kCommentPostedNotification = QStringLiteral("Notification_PostCellCommentsPostArticleFinish");
// In the posted comment's user info: the article (or post) it belongs to, so that only that
// article's pages count it.
inline const QString kCommentPostedArticleIdKey = QStringLiteral("articleId");

// One comment upload at a time for a comment bar: a text comment, a reply ("回复 N：T" with the
// answered comment's id), a forum post's comment with pictures (the text as typed, the answered
// floor's id) or a voice comment (its length in tenths of a second, truncated); or, for the
// message screens, a text or voice reply to a message (on its post or article). A session made
// without an article id answers comments on their own article. A session on a shop or a service
// provider sends its comments as that subject's, and no article page counts them. The session
// hears only the tasks it started, for its whole life, so a result that lands while the page is
// hidden is not lost and another page's task is never taken for its own. Success needs the new
// comment; on success it posts the comment with its article id and tells the page; on failure
// the task waits for a re-send (the same task) or a cancel. A send whose answer is lost (an
// error, a 500, none within the bound) is looked for where its kind is listed before anything
// else: a copy found is the success; only none found lets the re-send send again. While a look
// that could not be made stands, every send looks again instead of sending.
class CommentUploadSession : public QObject
{
    Q_OBJECT

public:
    enum class RowState { None, Sending, Failed };
    // Rechecking: the last send may be on the server; it is looked for again and nothing new
    // goes out.
    enum class SendResult { Started, Busy, Empty, TooShort, NoTarget, Rechecking };

    static inline const QString BusyText = QStringLiteral("等待上传中…");
    static inline const QString EmptyText = QStringLiteral("请输入评论");
    static inline const QString TooShortText = QStringLiteral("录音时间太短，请重新录制");
    static inline const QString PictureCommentFailedText = QStringLiteral("评论上传失败请重试");
    static inline const QString UncheckedText = QStringLiteral("未能确认评论是否已发出，请再次发送以确认");

    struct Callbacks {
        std::function<void(const std::shared_ptr<JurvanAudioComment> &comment)> succeeded;
        std::function<void(const QString &message)> failed;
    };

    CommentUploadSession(const QString &articleId, Callbacks callbacks, QObject *parent = nullptr);
    ~CommentUploadSession() override;

    // A forum post's comments: a posted text comment names the post too (under "post").
    void setPost(const pf::CodingPtr &post) { m_post = post; }
    // Whose comments the session sends. A shop's picture comments and voice clips go out as the
    // shop's; a service provider's picture comments go out as a shop's would (type 2) and its
    // voice clips as an article's (type 1). Only an article's comments are announced to the
    // article pages.
    enum class Subject { Article, Shop, ServiceProvider };
    void setSubject(Subject subject) { m_subject = subject; }

    static QString replyText(const QString &userName, const QString &text);
    static QString durationText(float seconds);

    SendResult sendText(const QString &text, const std::shared_ptr<JurvanAudioComment> &replyTo);
    // Blank text goes out only with pictures. The entries are shared: ids written by the upload
    // stay with the caller's pictures.
    SendResult sendPictureComment(const QString &text, const QList<pf::CodingPtr> &pictures,
                                  const std::shared_ptr<JurvanAudioComment> &replyTo);
    SendResult sendVoice(const QUrl &file, const QString &audioName, float seconds,
                         const std::shared_ptr<JurvanAudioComment> &replyTo);
    // A reply to a message: "回复 N：T" to the sender N, answering its comment.
    SendResult sendMessageReply(const QString &text, const std::shared_ptr<JurvanNewMessage> &message);
    SendResult sendMessageVoiceReply(const QUrl &file, const QString &audioName, float seconds,
                                     const std::shared_ptr<JurvanNewMessage> &message);
    // The failed row: start the same task again (or look again for the one whose outcome is
    // still unknown), or drop it.
    void resend();
    void cancel();
    // A bar's failed send: dropped, so the next send starts anew, unless its outcome is unknown;
    // that one stays to be looked for by the next send.
    void dropFailedSend();

    RowState rowState() const { return m_state; }
    // The last send may be on the server: it must be looked for, not replaced.
    bool isUnsettled() const { return m_send && m_send->state() == UncertainSend::State::Unchecked; }
    std::shared_ptr<JurvanUploadDataTask> task() const { return m_task; }

private:
    // The text as sent is what the look for a lost send compares (a clip's, its length).
    void start(std::shared_ptr<JurvanUploadDataTask> task, const QString &articleId, const QString &text);
    // Started when the send may go out; a send while the last one is unsettled looks again.
    SendResult admission(const QString &text, bool needsText);
    SendResult voiceAdmission(const QString &audioName, float seconds);
    QList<SentCommentLookUp::List> listsOfSubject() const;
    QString articleIdFor(const std::shared_ptr<JurvanAudioComment> &replyTo) const;
    bool isOwnTask(const pf::Notification &notification) const;
    // What a failed comment without pictures says; empty leaves it to the page.
    QString nonimageFailureMessage(const QVariantMap &userInfo) const;
    void observeTasks();
    void pictureCommentFinished(const pf::Notification &notification);
    // The task's end as its notifications tell it.
    void taskEnded(UncertainSend::Outcome outcome, const std::shared_ptr<JurvanAudioComment> &comment,
                   const QString &message);
    void sendMoved(UncertainSend::State state);
    static UncertainSend::Outcome failureOutcome(const QVariant &error);
    void succeed(const std::shared_ptr<JurvanAudioComment> &comment);
    void fail(const QString &message);

    QString m_articleId;
    // Of the task running: the posted comment names it.
    QString m_sentArticleId;
    Callbacks m_callbacks;
    std::shared_ptr<JurvanUploadDataTask> m_task;
    RowState m_state = RowState::None;
    pf::CodingPtr m_post;
    Subject m_subject = Subject::Article;
    std::unique_ptr<UncertainSend> m_send;
    std::function<void(UncertainSend::Outcome)> m_taskEnded;
    SentCommentLookUp::Sent m_sent;
    // Of the last end: the comment stored (or found), the words of a failure.
    std::shared_ptr<JurvanAudioComment> m_result;
    QString m_failure;
};
