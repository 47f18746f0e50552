#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"
#include "Core/Model/JurvanDraft.h"
#include "Platform/Foundation/Notification.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class DraftPostSearch;

// Reports of a draft upload task, each with the task (a std::shared_ptr<JurvanUploadDataTask>)
// as object.
// An image upload ended well; no user info.
inline const QString JurvanDraftUploadTaskDidUploadSomeImageNotification
    = QStringLiteral("JurvanDraftUploadTaskDidUploadSomeImageNotification");
// An image could not be uploaded (no user info), or the record request failed ("error" and
// "operation").
inline const QString JurvanDraftUploadTaskUploadImageFailedNotification
    = QStringLiteral("JurvanDraftUploadTaskUploadImageFailedNotification");
// The record request was answered, whatever the answer says: "data" (the decoded reply, when
// there is one) and "operation".
inline const QString JurvanDraftUploadTaskUploadSucceedNotification
    = QStringLiteral("JurvanDraftUploadTaskUploadSucceedNotification");
// The task cannot send its draft at all (its kind has no server call); no user info.
inline const QString JurvanDraftUploadTaskUploadFailedNotification
    = QStringLiteral("JurvanDraftUploadTaskUploadFailedNotification");
// An earlier send of the draft reached the server: its post was found among the user's own posts,
// so the draft is published without a new request; no user info.
inline const QString JurvanDraftUploadTaskFoundPostNotification
    = QStringLiteral("JurvanDraftUploadTaskFoundPostNotification");
inline const QString JurvanDraftUploadTaskOperationUserInfoKey = QStringLiteral("operation");

// Carries one draft to the server: first the pictures that have no image id yet (the base's
// picture phase; a picture still being prepared is waited for), then one record request whose
// path and parameters the subclass of the draft's kind gives. Before the record request leaves,
// the draft (with its picture ids) and its posting mark (DraftPostingMarks) are on disk; a draft
// that already has a mark is first looked for among the user's own posts and, found, reported
// as such instead of being sent again. Every step is reported by the
// notifications above; the draft upload queue judges the reply. The task's image list holds the
// draft's own picture objects, so the ids uploads assign are the draft's too. Main thread only.
class JurvanDraftUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString DraftUserInfoKey = QStringLiteral("draft");

    // A task without a draft (nothing creates one this way, and it sends nothing).
    JurvanDraftUploadTask();
    ~JurvanDraftUploadTask() override;

    // The service pictures go through: the shared one unless another was set (a local server).
    static void setImageUploadService(QNImageUploadService *service);

    // The task of the draft's kind (the draft's "uploadTask"); null without a draft.
    static std::shared_ptr<JurvanDraftUploadTask> taskForDraft(const std::shared_ptr<JurvanDraft> &draft);

    const std::shared_ptr<JurvanDraft> &draft() const { return m_draft; }
    const QString &path() const { return m_path; }
    qint64 numberOfCompletedImages() const { return m_numberOfCompletedImages; }
    qint64 numberOfTotalImages() const { return m_numberOfTotalImages; }
    // The record request once sent (held weakly: the network keeps it while it runs).
    OperationPtr draftUploadingOperation() const { return m_draftUploadingOperation.lock(); }
    // The record request is on its way and has not ended.
    bool isSendingRecord() const;
    // Waiting for pictures being prepared, uploading pictures, looking for the post, keeping the
    // mark or sending the record.
    bool isBusy() const;

    // Waits for pictures still being prepared, then runs the picture phase.
    void start() override;
    // Every picture upload, then the record request (which then reports its failure).
    void cancel() override;
    // The picture uploads and what precedes the record request: a record request on its way is
    // left to end and report, since the server may already have taken the post.
    void cancelImageUploads();

    // Nil without a draft; otherwise "tagId", "title" and "loc" (absent values left out).
    virtual std::optional<QVariantMap> parameters() const;

    // The operation's user info gets "draft".
    static void attachOperation(const OperationPtr &operation, const std::shared_ptr<JurvanDraft> &draft);
    // The draft a request carries; null for none.
    static std::shared_ptr<JurvanDraft> draftOfOperation(const OperationPtr &operation);
    // The draft of a report: the one its record request carries, else the reporting task's.
    static std::shared_ptr<JurvanDraft> draftOfNotification(const pf::Notification &notification);
    static std::shared_ptr<JurvanDraftUploadTask> taskOfNotification(const pf::Notification &notification);

protected:
    // The base of the kinds' tasks: the draft, and its pictures as the task's images.
    explicit JurvanDraftUploadTask(std::shared_ptr<JurvanDraft> draft);

    // A new task of class T for the draft when the draft is of that kind; else null.
    template <class T>
    static std::shared_ptr<T> forDraftOfKind(const std::shared_ptr<JurvanDraft> &draft, qint32 kind);

    void setPath(const QString &path) { m_path = path; }

    // The content, then "\n\n[image=<id>]" per uploaded picture, then "\n\n[form=<id>|<title>]"
    // per attached shop.
    QString markedUpText() const;
    // The ids of the pictures that have one, in order.
    QStringList uploadedImageIds() const;
    // What the column kinds send besides their own keys: "card" "1" for a draft that carries the
    // contact card (nothing otherwise), "imageId" (the first uploaded picture, when any) and
    // the marked-up "text".
    void addMarkedUpBody(QVariantMap &parameters) const;

    QNImageUploadService &uploadService() override;
    void allImagesUploaded() override;
    void someImageUploadFailed() override;
    void didUploadImageCount(qint64 uploadedCount, qint64 totalCount) override;

private:
    bool hasPicturesBeingPrepared() const;
    void startPicturePhase();
    void post(const QString &name, const QVariantMap &userInfo = {});
    void recordAnswered(const OperationPtr &operation, const QJsonValue &reply);
    void recordFailed(const OperationPtr &operation, const pf::Error &error);
    std::function<std::shared_ptr<JurvanDraftUploadTask>()> weakTask();
    void readNewestOwnPost();
    void lookForEarlierPost(const QVariantMap &parameters, const QString &postedAfterId);
    void markAndSend(const QString &postedAfterId);
    void sendRecord();
    void cancelPreparingRecord();

    std::shared_ptr<JurvanDraft> m_draft;
    QString m_path;
    qint64 m_numberOfCompletedImages = 0;
    qint64 m_numberOfTotalImages = 0;
    std::weak_ptr<WelmRequestOperation> m_draftUploadingOperation;
    // The look among the user's own posts (or for their newest) before the record request.
    std::shared_ptr<DraftPostSearch> m_search;
    // Held while the mark is written; a cancel drops it, and the request stays home.
    std::shared_ptr<int> m_keeping;
    // Owns the wait for pictures still being prepared.
    std::unique_ptr<QObject> m_preparationWatch;
};

template <class T>
std::shared_ptr<T> JurvanDraftUploadTask::forDraftOfKind(const std::shared_ptr<JurvanDraft> &draft, qint32 kind)
{
    if (!draft || draft->draftType != kind)
        return nullptr;
    return std::shared_ptr<T>(new T(draft));
}
