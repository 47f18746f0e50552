#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include <QString>

#include <memory>

// Posted with the task as object; "message" the words for the user, "data" the task.
inline const QString JurvanShareUploadTaskUploadSucceedNotification
    = QStringLiteral("JurvanShareUploadTaskUploadSucceedNotification");
// Posted with the task as object; "message" only when there are words to show.
inline const QString JurvanShareUploadTaskUploadFailedNotification
    = QStringLiteral("JurvanShareUploadTaskUploadFailedNotification");

// One share the server posts to the user's chosen web-account vendors. The sharable record
// makes the task with its ids, the compose screen adds the targets, the words and the picture
// and starts it; the task sends its one share call and reports once through the notifications
// above. A task is used once. Main thread only.
class JurvanShareUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    using CompletionBlock = WelmHTTPRequestOperationManager::CompletionBlock;

    static inline const QString SucceedMessage = QStringLiteral("分享成功");
    static inline const QString RebindMessage = QStringLiteral("分享失败, 请重新绑定微博");

    QString entityId;
    QString itemId;
    // Each vendor id followed by a comma.
    QString targets;
    QString shareText;
    // "" when no picture was chosen.
    QString imageId;

    // The share request in flight, while it is.
    OperationPtr taskUploadingOperation() const { return m_taskUploadingOperation.lock(); }

    // Cancels the picture uploads, then the share request.
    void cancel() override;

protected:
    void keepShareRequest(const OperationPtr &operation) { m_taskUploadingOperation = operation; }
    // For the calls whose reply says success with "result" 0; "code" 2 means a vendor binding
    // no longer works.
    CompletionBlock resultJudgedCompletion();
    // For the calls whose reply says success with "code" 0; a refusal carries the server's
    // "message".
    CompletionBlock codeJudgedCompletion();

private:
    std::shared_ptr<JurvanShareUploadTask> self();
    void postSucceeded();
    void postFailed(const QString &message);

    std::weak_ptr<WelmRequestOperation> m_taskUploadingOperation;
};
