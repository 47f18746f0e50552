#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class JurvanProductDraft;

// A product draft on its way to the server: the pictures without an id first, then one
// "order/createProduct" call that creates the product in the draft's shop or updates the draft's
// original, by the draft's type. Told only by notification, the task as object:
// PostImageFailedNotification when a picture still lacks an id (nothing is sent);
// PostProductSucceedNotification with the saved product under "product", only when the server
// accepted ("code" 0) and named a product of a known type; otherwise
// PostProductFailedNotification, carrying the server's answer when it refused with a code.
// The pending call holds the task, so the answer is told even after the editor let it go.
// Main thread only.
class JurvanProductUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString PostImageFailedNotification =
        QStringLiteral("ProductDraftPostImageFailedNotification");
    static inline const QString PostProductFailedNotification =
        QStringLiteral("ProductDraftPostProductFailedNotification");
    static inline const QString PostProductSucceedNotification =
        QStringLiteral("ProductDraftPostProductSucceedNotification");
    static inline const QString ProductUserInfoKey = QStringLiteral("product");

    // The task shares the draft's pictures, so ids given by an upload stay with the draft.
    explicit JurvanProductUploadTask(std::shared_ptr<JurvanProductDraft> draft);

    const std::shared_ptr<JurvanProductDraft> &productDraft() const { return m_productDraft; }

    // Turns the product call's answer into the result notification.
    void processAPIResult(const QJsonValue &reply, const std::optional<pf::Error> &error);

protected:
    void allImagesUploaded() override;
    void someImageUploadFailed() override;

private:
    void postProduct();

    std::shared_ptr<JurvanProductDraft> m_productDraft;
    bool m_sent = false;
};
