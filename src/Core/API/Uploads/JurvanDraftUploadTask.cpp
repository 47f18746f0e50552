/*
 * Carries a draft to the server in stages: wait for pictures still being prepared, upload them,
 * find out whether an earlier try already arrived, write a posting mark, then send the record.
 * start() enters the chain and allImagesUploaded() resumes it after the uploads. A waiting stage
 * shows in m_preparationWatch, m_search, m_keeping or the running operations, which isBusy() reads
 * and cancel() ends. Outcomes go out through post() with the task as object. The callbacks hold
 * the task weakly until the record request leaves; that request holds it strongly.
 */
#include "Core/API/Uploads/JurvanDraftUploadTask.h"

#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostSearch.h"
#include "Core/API/Drafts/DraftPostingMarks.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Uploads/DraftArticleUploadTask.h"
#include "Core/API/Uploads/DraftCommentToArticleUploadTask.h"
#include "Core/API/Uploads/DraftContributeUploadTask.h"
#include "Core/API/Uploads/DraftPostUploadTask.h"
#include "Core/API/Uploads/DraftSendPostToArticleUploadTask.h"
#include "Core/API/Uploads/DraftZonePostUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

// Shared by all draft tasks and not owned: whoever installs a service must keep it alive until it
// is replaced or set back to null, which brings the default service back.
QNImageUploadService *installedUploadService = nullptr;

void setIfPresent(QVariantMap &parameters, const QString &key, const QString &value)
{
    // Null means the field is left out; an empty but non-null string is still sent, as an empty
    // value.
    if (!value.isNull())
        parameters.insert(key, value);
}

} // namespace

JurvanDraftUploadTask::JurvanDraftUploadTask() = default;

JurvanDraftUploadTask::JurvanDraftUploadTask(std::shared_ptr<JurvanDraft> draft) : m_draft(std::move(draft))
{
    if (m_draft && m_draft->images) {
        // The entries are shared with the draft, not cloned, so an id written to a picture during
        // the upload is also in the draft when markAndSend() stores it.
        for (const auto &image : *m_draft->images)
            images.append(image);
    }
}

JurvanDraftUploadTask::~JurvanDraftUploadTask() = default;

void JurvanDraftUploadTask::setImageUploadService(QNImageUploadService *service)
{
    installedUploadService = service;
}

QNImageUploadService &JurvanDraftUploadTask::uploadService()
{
    return installedUploadService ? *installedUploadService : QNImageUploadService::defaultService();
}

// Returns null for a null draft and for a type without a case here, so callers must check. A new
// draft type needs its own case.
std::shared_ptr<JurvanDraftUploadTask> JurvanDraftUploadTask::taskForDraft(const std::shared_ptr<JurvanDraft> &draft)
{
    if (!draft)
        return nullptr;
    switch (draft->draftType) {
    case JurvanDraft::Article:
        return DraftArticleUploadTask::withDraft(draft);
    case JurvanDraft::Post:
        return DraftPostUploadTask::withDraft(draft);
    case JurvanDraft::CommentToArticle:
        return DraftCommentToArticleUploadTask::withDraft(draft);
    case JurvanDraft::Contribute:
        return DraftContributeUploadTask::withDraft(draft);
    case JurvanDraft::ZonePost:
        return DraftZonePostUploadTask::withDraft(draft);
    case JurvanDraft::PostToArticle:
        return DraftSendPostToArticleUploadTask::withDraft(draft);
    default:
        return nullptr;
    }
}

bool JurvanDraftUploadTask::isSendingRecord() const
{
    const OperationPtr operation = draftUploadingOperation();
    // A finished operation may still be held, so its presence alone does not mean that a request
    // is running.
    return operation && !operation->isFinished();
}

bool JurvanDraftUploadTask::isBusy() const
{
    // One term for each stage, in the order they run. A new asynchronous stage must be added here
    // and to the cancel methods, or the task looks idle while it waits.
    return m_preparationWatch || !imageUploadingOperations().isEmpty() || m_search || m_keeping || isSendingRecord();
}

bool JurvanDraftUploadTask::hasPicturesBeingPrepared() const
{
    return std::any_of(images.cbegin(), images.cend(), [](const pf::CodingPtr &entry) {
        const auto image = std::dynamic_pointer_cast<JurvanDraftImage>(entry);
        // A picture that already has an id is not waited for, even while it is preparing, since it
        // needs no upload.
        return image && image->imageId.isEmpty() && image->isPreparing();
    });
}

void JurvanDraftUploadTask::start()
{
    if (!hasPicturesBeingPrepared()) {
        startPicturePhase();
        return;
    }
    // A picture uploads as prepared, never as the thumbnail shown meanwhile.
    m_preparationWatch = std::make_unique<QObject>();
    const std::weak_ptr<JurvanUploadDataTask> weakSelf = weak_from_this();
    // The handler does not look at which picture finished; it checks this task's own list again.
    // With two pictures pending, the first notification changes nothing and the second starts the
    // uploads. The weak pointer keeps the wait from prolonging the task's life.
    pf::NotificationCenter::defaultCenter().addObserver(
        m_preparationWatch.get(), JurvanDraftImage::DidPrepareNotification, [weakSelf](const pf::Notification &) {
            const auto self = std::static_pointer_cast<JurvanDraftUploadTask>(weakSelf.lock());
            if (self && !self->hasPicturesBeingPrepared())
                self->startPicturePhase();
        });
}

void JurvanDraftUploadTask::startPicturePhase()
{
    // Dropping the watch first ends the preparation stage, so later notifications cannot start the
    // uploads a second time.
    m_preparationWatch.reset();
    JurvanMultiImageDataUploadTask::start();
}

// Stops everything that comes before the record request but leaves a request already sent running;
// cancel() stops that one as well.
void JurvanDraftUploadTask::cancelImageUploads()
{
    m_preparationWatch.reset();
    JurvanMultiImageDataUploadTask::cancel();
    cancelPreparingRecord();
}

void JurvanDraftUploadTask::cancelPreparingRecord()
{
    // The member is emptied before the search is cancelled, so isBusy() no longer counts it from
    // then on.
    if (const auto search = std::exchange(m_search, nullptr))
        search->cancel();
    // Releasing the token makes the weak copy in markAndSend()'s callback expire. The mark may
    // still be written, but the record is not sent.
    m_keeping.reset();
}

void JurvanDraftUploadTask::cancel()
{
    cancelImageUploads();
    if (const OperationPtr operation = draftUploadingOperation())
        operation->cancel();
}

// Without a draft this gives nullopt, which differs from an empty map for a draft with no fields
// set; allImagesUploaded() refuses both.
std::optional<QVariantMap> JurvanDraftUploadTask::parameters() const
{
    if (!m_draft)
        return std::nullopt;
    QVariantMap parameters;
    setIfPresent(parameters, QStringLiteral("tagId"), m_draft->clipTagId);
    setIfPresent(parameters, QStringLiteral("title"), m_draft->title);
    setIfPresent(parameters, QStringLiteral("loc"), m_draft->locationgString);
    return parameters;
}

QStringList JurvanDraftUploadTask::uploadedImageIds() const
{
    QStringList ids;
    for (const pf::CodingPtr &entry : images) {
        const auto image = std::dynamic_pointer_cast<JurvanDraftImage>(entry);
        if (image && !image->imageId.isEmpty())
            ids.append(image->imageId);
    }
    return ids;
}

// Content comes first, then pictures in list order, then shops. Content "Hi" with ids a and b and
// a shop 7 titled Cafe gives Hi, [image=a], [image=b] and [form=7|Cafe], each set off by a blank
// line. Forms of other types are skipped.
QString JurvanDraftUploadTask::markedUpText() const
{
    QString text = m_draft && !m_draft->content.isNull() ? m_draft->content : QString();
    for (const QString &imageId : uploadedImageIds())
        text += QStringLiteral("\n\n[image=%1]").arg(imageId);
    if (m_draft) {
        for (const pf::CodingPtr &form : m_draft->forms) {
            if (const auto shop = std::dynamic_pointer_cast<JurvanShop>(form))
                text += QStringLiteral("\n\n[form=%1|%2]").arg(shop->formId, shop->title);
        }
    }
    return text;
}

void JurvanDraftUploadTask::addMarkedUpBody(QVariantMap &parameters) const
{
    if (m_draft && m_draft->addContactCard)
        parameters.insert(QStringLiteral("card"), QStringLiteral("1"));
    const QStringList ids = uploadedImageIds();
    // Only the first id goes out as a field of its own; the text carries all of them. The text is
    // added even when empty, so the map is not empty after this call.
    if (!ids.isEmpty())
        parameters.insert(QStringLiteral("imageId"), ids.first());
    parameters.insert(QStringLiteral("text"), markedUpText());
}

void JurvanDraftUploadTask::attachOperation(const OperationPtr &operation, const std::shared_ptr<JurvanDraft> &draft)
{
    if (!operation)
        return;
    // The user info is copied, extended and set back, so entries already on the operation survive.
    // The draft is stored as a CodingPtr because draftOfOperation() reads exactly that type.
    QVariantMap userInfo = operation->userInfo();
    userInfo.insert(DraftUserInfoKey, QVariant::fromValue(pf::CodingPtr(draft)));
    operation->setUserInfo(userInfo);
}

std::shared_ptr<JurvanDraft> JurvanDraftUploadTask::draftOfOperation(const OperationPtr &operation)
{
    if (!operation)
        return nullptr;
    return std::dynamic_pointer_cast<JurvanDraft>(operation->userInfo().value(DraftUserInfoKey).value<pf::CodingPtr>());
}

std::shared_ptr<JurvanDraftUploadTask> JurvanDraftUploadTask::taskOfNotification(const pf::Notification &notification)
{
    // The variant must hold a pointer to the base task type, which is what post() puts in; a
    // variant of another type gives null here.
    return std::dynamic_pointer_cast<JurvanDraftUploadTask>(
        notification.object().value<std::shared_ptr<JurvanUploadDataTask>>());
}

std::shared_ptr<JurvanDraft> JurvanDraftUploadTask::draftOfNotification(const pf::Notification &notification)
{
    const auto operation =
        notification.userInfo().value(JurvanDraftUploadTaskOperationUserInfoKey).value<OperationPtr>();
    // The draft attached to the operation wins; the task's own draft serves notifications that
    // carry no operation, such as a failed picture.
    if (auto draft = draftOfOperation(operation))
        return draft;
    const auto task = taskOfNotification(notification);
    return task ? task->draft() : nullptr;
}

void JurvanDraftUploadTask::post(const QString &name, const QVariantMap &userInfo)
{
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(shared_from_this()), userInfo);
}

void JurvanDraftUploadTask::allImagesUploaded()
{
    const std::optional<QVariantMap> parameters = this->parameters();
    // A missing draft makes this class's parameters() return nullopt, so this check also guards
    // the use of m_draft below.
    if (m_path.isEmpty() || !parameters || parameters->isEmpty()) {
        // A kind without a server call fails where the user can see it, never stays "uploading".
        post(JurvanDraftUploadTaskUploadFailedNotification);
        return;
    }
    // No mark means that no send was recorded for this draft, so the newest existing post is read
    // as a reference point. A mark means that an earlier try may have arrived, and the look starts
    // from the id it stored.
    const std::optional<DraftPostingMarks::Mark> mark = DraftPostingMarks::find(m_draft->draftId());
    if (!mark)
        readNewestOwnPost();
    else if (mark->userId != WelmClientContext::current()->loggedInUserId())
        post(JurvanDraftUploadTaskUploadImageFailedNotification); // only its sender's posts can tell
    else
        lookForEarlierPost(*parameters, mark->postedAfterId);
}

std::function<std::shared_ptr<JurvanDraftUploadTask>()> JurvanDraftUploadTask::weakTask()
{
    return [weakSelf = weak_from_this()] { return std::static_pointer_cast<JurvanDraftUploadTask>(weakSelf.lock()); };
}

void JurvanDraftUploadTask::readNewestOwnPost()
{
    m_search = DraftPostSearch::newestPost(m_draft->draftType, [task = weakTask()](const std::optional<QString> &newestId) {
        const auto self = task();
        if (!self)
            return;
        self->m_search.reset();
        // Without a reference id a later try could not tell this post from older ones, so a failed
        // read ends the task instead of sending.
        if (newestId)
            self->markAndSend(*newestId);
        else
            self->post(JurvanDraftUploadTaskUploadImageFailedNotification);
    });
}

void JurvanDraftUploadTask::lookForEarlierPost(const QVariantMap &parameters, const QString &postedAfterId)
{
    // An earlier request may have reached the server: no other leaves before it is looked for.
    m_search = DraftPostSearch::look(m_draft->draftType, parameters, postedAfterId,
                                     [task = weakTask(), postedAfterId](DraftPostSearch::Outcome outcome) {
                                         const auto self = task();
                                         if (!self)
                                             return;
                                         self->m_search.reset();
                                         // Found ends without sending, as the post already exists.
                                         // NotFound sends and keeps the old reference id, so the
                                         // next look still covers the earlier tries. Any other
                                         // outcome is reported as a failure, because sending then
                                         // could post twice.
                                         if (outcome == DraftPostSearch::Outcome::Found)
                                             self->post(JurvanDraftUploadTaskFoundPostNotification);
                                         else if (outcome == DraftPostSearch::Outcome::NotFound)
                                             self->markAndSend(postedAfterId);
                                         else
                                             self->post(JurvanDraftUploadTaskUploadImageFailedNotification);
                                     });
}

void JurvanDraftUploadTask::markAndSend(const QString &postedAfterId)
{
    // The list goes first and the mark after it in the same ordered writes: once the mark is on
    // disk, the picture ids are too, and a resend uploads none of them again.
    DraftBox::storeDraft(m_draft);
    // m_keeping holds the only lasting reference to this token. Each call makes a new one, so a
    // late callback from a cancelled try cannot send on behalf of a newer one.
    const auto keeping = std::make_shared<int>(0);
    m_keeping = keeping;
    DraftPostingMarks::keep({m_draft->draftId(), WelmClientContext::current()->loggedInUserId(), postedAfterId},
                            [task = weakTask(), keeping = std::weak_ptr<int>(keeping)](bool written) {
                                const auto self = task();
                                if (!self || !keeping.lock())
                                    return; // cancelled meanwhile: nothing left
                                self->m_keeping.reset();
                                // The record leaves only after the mark is written; otherwise a
                                // restart could forget the try and send a duplicate.
                                if (written)
                                    self->sendRecord();
                                else
                                    self->post(JurvanDraftUploadTaskUploadImageFailedNotification);
                            });
}

void JurvanDraftUploadTask::sendRecord()
{
    const std::optional<QVariantMap> parameters = this->parameters();
    // The handlers own the task from here on, so the answer is announced even if its other owners
    // let go.
    const auto self = std::static_pointer_cast<JurvanDraftUploadTask>(shared_from_this());
    const OperationPtr operation = JurvanHttpClient::sharedClient().POST(
        m_path, parameters.value_or(QVariantMap()),
        [self](const OperationPtr &answered, const QJsonValue &reply) { self->recordAnswered(answered, reply); },
        [self](const OperationPtr &failed, const pf::Error &error) { self->recordFailed(failed, error); });
    m_draftUploadingOperation = operation;
    attachOperation(operation, m_draft);
}

void JurvanDraftUploadTask::recordAnswered(const OperationPtr &operation, const QJsonValue &reply)
{
    // The operation travels along so that draftOfNotification() can get the draft from it. The
    // data key is absent when the reply is null or undefined.
    QVariantMap userInfo{{JurvanDraftUploadTaskOperationUserInfoKey, QVariant::fromValue(operation)}};
    if (!reply.isUndefined() && !reply.isNull())
        userInfo.insert(JurvanUploadDataTaskDataUserInfoKey, QVariant::fromValue(reply));
    post(JurvanDraftUploadTaskUploadSucceedNotification, userInfo);
}

void JurvanDraftUploadTask::recordFailed(const OperationPtr &operation, const pf::Error &error)
{
    // A failed record shares its notification name with a failed picture; the error and operation
    // entries tell the two apart.
    post(JurvanDraftUploadTaskUploadImageFailedNotification,
         {{JurvanUploadDataTaskErrorUserInfoKey, QVariant::fromValue(error)},
          {JurvanDraftUploadTaskOperationUserInfoKey, QVariant::fromValue(operation)}});
}

void JurvanDraftUploadTask::someImageUploadFailed()
{
    post(JurvanDraftUploadTaskUploadImageFailedNotification);
}

void JurvanDraftUploadTask::didUploadImageCount(qint64 uploadedCount, qint64 totalCount)
{
    // The counts are stored before the post, so observers that read them from the task see the new
    // values.
    m_numberOfCompletedImages = uploadedCount;
    m_numberOfTotalImages = totalCount;
    post(JurvanDraftUploadTaskDidUploadSomeImageNotification);
}
