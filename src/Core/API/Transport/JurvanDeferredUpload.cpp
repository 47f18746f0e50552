#include "Core/API/Transport/JurvanDeferredUpload.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Platform/Foundation/BackgroundQueue.h"

#include <QFile>
#include <QJsonValue>
#include <QUrl>

namespace {

// The client's fields of the moment of the call ("app" and "token" among them) go with the body
// made later.
WelmURLRequest withHeadersOf(const WelmURLRequest &placeholder, WelmURLRequest request)
{
    for (const QByteArray &field : placeholder.request.rawHeaderList()) {
        if (!request.request.hasRawHeader(field))
            request.request.setRawHeader(field, placeholder.request.rawHeader(field));
    }
    return request;
}

} // namespace

JurvanDeferredUpload::OperationPtr JurvanDeferredUpload::start(const QString &path, const QVariantMap &parameters,
                                                               PartMaker makePart, const pf::Error &partError,
                                                               WelmRequestOperation::SuccessBlock success,
                                                               WelmRequestOperation::FailureBlock failure)
{
    JurvanHttpClient &client = JurvanHttpClient::sharedClient();
    const WelmURLRequest placeholder = client.requestWithMethod("POST", path, {});
    const OperationPtr operation
        = client.HTTPRequestOperationWithRequest(placeholder, std::move(success), std::move(failure));
    pf::BackgroundQueue::run(
        std::move(makePart), pf::ContextGuard(),
        [operation, parameters, partError, placeholder](const std::optional<FilePart> &part) {
            if (!part) {
                operation->failBeforeStart(partError);
                return;
            }
            operation->startWithRequest(withHeadersOf(
                placeholder, JurvanHttpClient::sharedClient().requestSerializer().multipartFormRequest(
                                 placeholder.url(), parameters, [&part](WelmMultipartFormData &formData) {
                                     formData.appendPartWithFileData(part->data, part->name, part->fileName,
                                                                     part->mimeType);
                                 })));
        });
    return operation;
}

JurvanDeferredUpload::OperationPtr
JurvanDeferredUpload::start(const QString &path, const QVariantMap &parameters, PartMaker makePart,
                            const pf::Error &partError, WelmHTTPRequestOperationManager::CompletionBlock completion)
{
    auto shared = std::make_shared<WelmHTTPRequestOperationManager::CompletionBlock>(std::move(completion));
    return start(
        path, parameters, std::move(makePart), partError,
        [shared](const OperationPtr &, const QJsonValue &reply) {
            if (*shared)
                (*shared)(reply, std::nullopt);
        },
        [shared](const OperationPtr &, const pf::Error &error) {
            if (*shared)
                (*shared)(QJsonValue(), error);
        });
}

JurvanDeferredUpload::PartMaker JurvanDeferredUpload::fileAt(const QUrl &fileURL, const QString &name,
                                                             const QString &fileName, const QString &mimeType)
{
    return [fileURL, name, fileName, mimeType]() -> std::optional<FilePart> {
        QFile file(fileURL.toLocalFile());
        if (!fileURL.isLocalFile() || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return FilePart{file.readAll(), name, fileName, mimeType};
    };
}
