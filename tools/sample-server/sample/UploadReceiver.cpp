#include "sample/UploadReceiver.h"

#include "sample/ImageRequest.h"
#include "sample/RecordedRequest.h"
#include "sample/UploadStore.h"

#include <QJsonObject>
#include <QTemporaryFile>

namespace sample {

namespace {

Reply refusal(int status, const QString &reason)
{
    return Reply::json(QJsonObject{{"error", reason}}, status);
}

} // namespace

UploadReceiver::UploadReceiver(UploadStore &store) : store_(store)
{
}

Reply UploadReceiver::receive(const RecordedRequest &request, const PartSpools &spools) const
{
    const QString key = request.param(QStringLiteral("key"));
    const QString token = request.param(QStringLiteral("token"));
    const auto file = spools.value(QStringLiteral("file"));
    if (key.isEmpty() || token.isEmpty() || !file)
        return refusal(400, QStringLiteral("key, token and file are required"));
    if (!ImageRequest::isValidId(key))
        return refusal(400, QStringLiteral("invalid key"));
    switch (store_.admit(token, key)) {
    case UploadStore::Verdict::UnknownToken:
        return refusal(401, QStringLiteral("invalid token"));
    case UploadStore::Verdict::Expired:
        return refusal(401, QStringLiteral("expired token"));
    case UploadStore::Verdict::KeyOutsideScope:
        return refusal(403, QStringLiteral("key outside the token's scope"));
    case UploadStore::Verdict::Accepted:
        break;
    }
    if (!UploadStore::pictureSize(*file))
        return refusal(400, QStringLiteral("file is not a picture"));
    if (!store_.store(key, *file))
        return refusal(500, QStringLiteral("the picture could not be stored"));
    return Reply::json(QJsonObject{{"key", key}});
}

} // namespace sample
