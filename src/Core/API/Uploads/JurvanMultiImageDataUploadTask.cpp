#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"

#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"

#include <QStringList>

namespace {

std::shared_ptr<JurvanDraftImage> imageWaitingForId(const pf::CodingPtr &entry)
{
    auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(entry);
    return draftImage && draftImage->imageId.isEmpty() ? draftImage : nullptr;
}

} // namespace

QString JurvanMultiImageDataUploadTask::imageString(const QList<pf::CodingPtr> &pictures)
{
    QStringList ids;
    for (const pf::CodingPtr &picture : pictures) {
        // A picture already on the server keeps its place with its own id.
        if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(picture))
            ids.append(draftImage->imageId);
        else if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(picture))
            ids.append(serverImage->imageId);
        else
            ids.append(QString());
    }
    // Empty, not nil, without pictures: the field is still sent.
    return ids.isEmpty() ? QStringLiteral("") : ids.join(QLatin1Char(';'));
}

void JurvanMultiImageDataUploadTask::start()
{
    JurvanUploadDataTask::start();
    if (images.isEmpty())
        allImagesUploaded();
    else
        postImages();
}

void JurvanMultiImageDataUploadTask::postImages()
{
    const auto self = std::static_pointer_cast<JurvanMultiImageDataUploadTask>(shared_from_this());
    for (const pf::CodingPtr &entry : images) {
        const auto draftImage = imageWaitingForId(entry);
        if (!draftImage)
            continue;
        addImageUploadOperation(uploadService().uploadImage(
            draftImage, [self, draftImage](const OperationPtr &operation, const QString &imageId,
                                           const std::optional<pf::Error> &error) {
                if (!error && !imageId.isEmpty())
                    draftImage->imageId = imageId;
                self->imageUploadOperationFinished(operation);
            }));
    }
    if (m_imageRequestNum < 1)
        allImagesUploaded();
}

QNImageUploadService &JurvanMultiImageDataUploadTask::uploadService()
{
    return QNImageUploadService::defaultService();
}

void JurvanMultiImageDataUploadTask::addImageUploadOperation(const OperationPtr &operation)
{
    ++m_imageRequestNum;
    if (operation)
        m_imageUploadingOperations.append(operation);
}

void JurvanMultiImageDataUploadTask::imageUploadOperationFinished(const OperationPtr &operation)
{
    --m_imageRequestNum;
    if (operation) {
        m_imageUploadingOperations.removeAll(operation);
        if (!operation->isCancelled() && !operation->error())
            didUploadImageCount(uploadedImageCount(), images.size());
    }
    if (m_imageRequestNum >= 1)
        return;
    if (!images.isEmpty() && hasImageWithoutId()) {
        if (!(operation && operation->isCancelled()))
            someImageUploadFailed();
    } else {
        allImagesUploaded();
    }
}

void JurvanMultiImageDataUploadTask::cancel()
{
    JurvanUploadDataTask::cancel();
    const QList<OperationPtr> inFlight = std::exchange(m_imageUploadingOperations, {});
    for (const OperationPtr &operation : inFlight)
        operation->cancel();
    if (const OperationPtr sending = m_sending.lock())
        sending->cancel();
}

qint64 JurvanMultiImageDataUploadTask::uploadedImageCount() const
{
    return std::count_if(images.cbegin(), images.cend(), [](const pf::CodingPtr &entry) {
        const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(entry);
        return draftImage && !draftImage->imageId.isEmpty();
    });
}

bool JurvanMultiImageDataUploadTask::hasImageWithoutId() const
{
    return std::any_of(images.cbegin(), images.cend(),
                       [](const pf::CodingPtr &entry) { return imageWaitingForId(entry) != nullptr; });
}
