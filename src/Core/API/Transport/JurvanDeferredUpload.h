#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// A multipart POST of the shared API client whose file part is made off the GUI thread first (a
// picture scaled and encoded, a recording read from disk). The operation is returned at once and
// may be cancelled meanwhile; when the part cannot be made, the operation ends with the given
// error and nothing is sent, so no request goes out without its file.
class JurvanDeferredUpload
{
public:
    struct FilePart
    {
        QByteArray data;
        QString name;
        QString fileName;
        QString mimeType;
    };
    // Runs on a worker thread; nothing when the part cannot be made.
    using PartMaker = std::function<std::optional<FilePart>()>;
    using OperationPtr = WelmHTTPRequestOperationManager::OperationPtr;

    JurvanDeferredUpload() = delete;

    static OperationPtr start(const QString &path, const QVariantMap &parameters, PartMaker makePart,
                              const pf::Error &partError, WelmRequestOperation::SuccessBlock success,
                              WelmRequestOperation::FailureBlock failure);
    // The plain multipart shape: the completion gets (reply, nil) or (nil, error) on the main queue.
    static OperationPtr start(const QString &path, const QVariantMap &parameters, PartMaker makePart,
                              const pf::Error &partError, WelmHTTPRequestOperationManager::CompletionBlock completion);

    // The recording at the file URL under the given part name, file name and type; nothing when
    // it cannot be read.
    static PartMaker fileAt(const QUrl &fileURL, const QString &name, const QString &fileName, const QString &mimeType);
};
