#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/API/Uploads/UploadTaskWatch.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

struct JurvanFormDraft;
class JurvanFormUploadTask;
class JurvanUploadDataTask;

namespace pf {
class Notification;
} // namespace pf

// Publishes one shop draft: a newly picked shop picture first (its id then stays in the record,
// so it is sent once), then a JurvanFormUploadTask for the gallery and the shop. One attempt at a
// time; once the server accepted the shop nothing starts again, so a second tap cannot make a
// second shop. The task outlives the publisher, but its outcome reaches only a living one.
// GUI thread.
class ShopPreviewPublisher : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, UploadingPicture, RunningTask, Published };
    // The task's success userInfo ("form", "code").
    using Succeeded = std::function<void(const QVariantMap &taskUserInfo)>;
    // The server's text when it gave one, else empty.
    using Failed = std::function<void(const QString &message)>;

    explicit ShopPreviewPublisher(std::shared_ptr<JurvanFormDraft> draft, QObject *parent = nullptr);
    ~ShopPreviewPublisher() override;

    static bool isCreationFlow(int flowType);
    // The announcement of a published shop for the editor's flow type.
    static QString successNotificationForFlowType(int flowType);
    // A picture was picked and the record has no id for it yet.
    static bool needsPictureUpload(const JurvanFormDraft &draft);

    State state() const { return m_state; }
    bool canPublish() const { return m_state == State::Idle; }
    void setHandlers(Succeeded succeeded, Failed failed);

    // Starts an attempt; false (nothing done) while one runs or after success.
    bool publish();
    // The running picture upload, for the screen's active operation; null when none runs.
    WelmRequestOperation::Ptr pictureUpload() const { return m_pictureUpload; }
    // Drops a running picture upload silently: the attempt ends without an outcome.
    void cancelPictureUpload();
    const std::shared_ptr<JurvanFormUploadTask> &uploadTask() const { return m_task; }

private:
    void pictureUploaded(const QString &imageId, bool cancelled);
    void startUploadData();
    void watchTask();
    void taskSucceeded(const pf::Notification &notification);
    void taskFailed(const pf::Notification &notification);
    void fail(const QString &message);

    std::shared_ptr<JurvanFormDraft> m_draft;
    State m_state = State::Idle;
    WelmRequestOperation::Ptr m_pictureUpload;
    std::shared_ptr<JurvanFormUploadTask> m_task;
    UploadTaskWatch m_taskWatch{this};
    Succeeded m_succeeded;
    Failed m_failed;
};
