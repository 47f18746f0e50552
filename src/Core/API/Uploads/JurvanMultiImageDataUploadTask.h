#pragma once

#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QString>

class QNImageUploadService;

// The picture phase of every task that carries pictures: each draft image without an image id
// is uploaded, all in parallel; when the last upload has come back the subclass either sends
// its record (allImagesUploaded, every picture now named by its id) or reports a failed picture
// (someImageUploadFailed). Pictures that arrived keep their ids, so starting again sends only
// the missing ones. After cancel no hook is called for the cancelled uploads, and the record's own
// request (kept with keepSending) is cancelled too. Main thread only.
class JurvanMultiImageDataUploadTask : public JurvanUploadDataTask
{
public:
    using OperationPtr = WelmRequestOperation::Ptr;

    // In display order: JurvanDraftImage entries without an image id are uploaded; any other
    // entry (a picture already on the server) is left alone.
    QList<pf::CodingPtr> images;

    // The ids of the pictures, in order, joined by ";"; empty without pictures.
    static QString imageString(const QList<pf::CodingPtr> &pictures);

    void start() override;
    void cancel() override;

    void postImages();
    void addImageUploadOperation(const OperationPtr &operation);
    void imageUploadOperationFinished(const OperationPtr &operation);

    qint64 imageRequestNum() const { return m_imageRequestNum; }
    const QList<OperationPtr> &imageUploadingOperations() const { return m_imageUploadingOperations; }

protected:
    // The shared upload service.
    virtual QNImageUploadService &uploadService();

    virtual void allImagesUploaded() {}
    // The request that sends the record, for cancel to end.
    void keepSending(const OperationPtr &operation) { m_sending = operation; }
    virtual void someImageUploadFailed() {}
    virtual void didUploadImageCount(qint64 uploadedCount, qint64 totalCount)
    {
        Q_UNUSED(uploadedCount)
        Q_UNUSED(totalCount)
    }

private:
    qint64 uploadedImageCount() const;
    bool hasImageWithoutId() const;

    qint64 m_imageRequestNum = 0;
    QList<OperationPtr> m_imageUploadingOperations;
    std::weak_ptr<WelmRequestOperation> m_sending;
};
