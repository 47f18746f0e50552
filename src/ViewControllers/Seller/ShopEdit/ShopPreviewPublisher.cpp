/*
 * Moves a draft through four states: Idle, UploadingPicture when a picture still lacks an id,
 * RunningTask, then Published. A failure or a cancelled picture returns to Idle, from where
 * publish may be called again. The state is changed before a handler is called, so a handler that
 * asks canPublish gets the answer for the finished attempt. Handlers should be set before publish,
 * since an outcome without one is dropped silently.
 */
#include "ViewControllers/Seller/ShopEdit/ShopPreviewPublisher.h"

#include "Core/API/Uploads/JurvanFormUploadTask.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"

#include <QPointer>

#include <algorithm>

#include <utility>

namespace {

// A new shop comes from the tab, the shop lists and the user home; the menu edits with 20.
constexpr int kCreationFlows[] = {3, 12, 32};

} // namespace

ShopPreviewPublisher::ShopPreviewPublisher(std::shared_ptr<JurvanFormDraft> draft, QObject *parent)
    : QObject(parent), m_draft(std::move(draft))
{
}

ShopPreviewPublisher::~ShopPreviewPublisher()
{
    // Clears m_pictureUpload before cancelling, so a completion that arrives while this object is
    // being torn down fails the comparison in publish and is ignored.
    cancelPictureUpload();
}

bool ShopPreviewPublisher::isCreationFlow(int flowType)
{
    return std::find(std::begin(kCreationFlows), std::end(kCreationFlows), flowType) != std::end(kCreationFlows);
}

QString ShopPreviewPublisher::successNotificationForFlowType(int flowType)
{
    return isCreationFlow(flowType) ? JurvanFormViewControllerDidCreateFormNotification
                                    : JurvanFormViewControllerDidUpdateFormNotification;
}

bool ShopPreviewPublisher::needsPictureUpload(const JurvanFormDraft &draft)
{
    // An id wins over a picked picture: if the shop already has one, nothing is uploaded, even
    // when the draft holds an image.
    const bool hasId = draft.virtualForm && !draft.virtualForm->imageId.isEmpty();
    return !hasId && draft.formDraftImage && !draft.formDraftImage->showImage().isNull();
}

void ShopPreviewPublisher::setHandlers(Succeeded succeeded, Failed failed)
{
    m_succeeded = std::move(succeeded);
    m_failed = std::move(failed);
}

bool ShopPreviewPublisher::publish()
{
    if (!canPublish() || !m_draft || !m_draft->virtualForm)
        return false;
    m_taskWatch.stop();
    if (!needsPictureUpload(*m_draft)) {
        startUploadData();
        return true;
    }
    m_state = State::UploadingPicture;
    QPointer<ShopPreviewPublisher> self(this);
    m_pictureUpload = QNImageUploadService::defaultService().uploadImage(
        m_draft->formDraftImage,
        [self](const WelmRequestOperation::Ptr &operation, const QString &imageId, const std::optional<pf::Error> &) {
            // The QPointer covers a publisher that is gone; the comparison drops the completion of
            // an upload that was cancelled or replaced by a later attempt.
            if (self && operation == self->m_pictureUpload)
                self->pictureUploaded(imageId, operation->isCancelled());
        });
    return true;
}

void ShopPreviewPublisher::cancelPictureUpload()
{
    if (!m_pictureUpload)
        return;
    // The member must be emptied before cancel runs, or a completion called from inside cancel
    // would still match and be handled as current.
    const WelmRequestOperation::Ptr running = std::exchange(m_pictureUpload, nullptr);
    m_state = State::Idle;
    running->cancel();
}

void ShopPreviewPublisher::pictureUploaded(const QString &imageId, bool cancelled)
{
    m_pictureUpload.reset();
    m_state = State::Idle;
    if (cancelled)
        return;
    // An empty id is the sign of failure here; the error argument is not looked at. The null
    // string tells the handler that there is no server text.
    if (imageId.isEmpty()) {
        fail(QString());
        return;
    }
    m_draft->virtualForm->imageId = imageId;
    startUploadData();
}

// A retry runs a new task over the same draft: pictures that got an id keep it.
void ShopPreviewPublisher::startUploadData()
{
    m_state = State::RunningTask;
    m_task = std::make_shared<JurvanFormUploadTask>(m_draft);
    // Watching starts before the task does, so a notification posted during start is not missed.
    watchTask();
    m_task->start();
}

void ShopPreviewPublisher::watchTask()
{
    auto failed = [this](const pf::Notification &n) { taskFailed(n); };
    // Failure of the shop itself and of its gallery pictures end the attempt in the same way.
    m_taskWatch.watch(m_task, {{JurvanFormUploadTask::PostFormFailedNotification, failed},
                               {JurvanFormUploadTask::PostFormPicsFailedNotification, failed},
                               {JurvanFormUploadTask::PostFormSucceedNotification,
                                [this](const pf::Notification &n) { taskSucceeded(n); }}});
}

void ShopPreviewPublisher::taskSucceeded(const pf::Notification &notification)
{
    m_taskWatch.stop();
    m_task.reset();
    m_state = State::Published;
    if (m_succeeded)
        m_succeeded(notification.userInfo());
}

void ShopPreviewPublisher::taskFailed(const pf::Notification &notification)
{
    m_taskWatch.stop();
    m_task.reset();
    m_state = State::Idle;
    // If the key is absent, value gives an invalid QVariant and toString an empty string, so the
    // handler is still called.
    fail(notification.userInfo().value(JurvanUploadDataTaskMessageUserInfoKey).toString());
}

void ShopPreviewPublisher::fail(const QString &message)
{
    if (m_failed)
        m_failed(message);
}
