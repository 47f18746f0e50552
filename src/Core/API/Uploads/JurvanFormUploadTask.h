#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

struct JurvanFormDraft;

// A shop draft on its way to the server: the gallery pictures without an id first, then the
// shop, created ("order/simple") when the record has no id yet, else updated
// ("order/updateSimple"). A location goes only as a pair. Told only by notification, the task
// as object: PostFormPicsFailedNotification when a picture still lacks an id (nothing is
// sent); PostFormSucceedNotification, only when the server accepted ("code" 0), with the shop it
// answered under "form" and the code under "code"; otherwise PostFormFailedNotification, with
// the server's text under "message" when it gave one. The pending call holds the task. Main
// thread only.
class JurvanFormUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString PostFormPicsFailedNotification =
        QStringLiteral("ProductFormDraftPostFormPicsFailedNotification");
    static inline const QString PostFormFailedNotification =
        QStringLiteral("ProductFormDraftPostFormFailedNotification");
    static inline const QString PostFormSucceedNotification =
        QStringLiteral("ProductFormDraftPostFormSucceedNotification");
    static inline const QString FormUserInfoKey = QStringLiteral("form");
    static inline const QString CodeUserInfoKey = QStringLiteral("code");

    // The task shares the draft's gallery, so ids given by an upload stay with the draft.
    explicit JurvanFormUploadTask(std::shared_ptr<JurvanFormDraft> draft);

    const std::shared_ptr<JurvanFormDraft> &formDraft() const { return m_formDraft; }
    // The names of the record's default fields, in order.
    QStringList fieldNames() const;

    // Turns the shop call's answer into the result notification.
    void processAPIResult(const QJsonValue &reply, const std::optional<pf::Error> &error);

protected:
    void allImagesUploaded() override;
    void someImageUploadFailed() override;

private:
    void reallyPostForm();
    // The gallery's ids in order; nullopt while a picked picture has none.
    std::optional<QStringList> pictureIds() const;
    QVariantMap location() const;

    std::shared_ptr<JurvanFormDraft> m_formDraft;
    bool m_sent = false;
};
