#include "sample/ActionRunner.h"

#include "sample/RecordFilter.h"
#include "sample/RecordedRequest.h"
#include "sample/ServerState.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace sample {

ActionRunner::ActionRunner(ServerState &state) : state_(state)
{
}

std::optional<ActionResult> ActionRunner::run(const QString &action, const RecordedRequest &request) const
{
    if (action == QLatin1String("signIn"))
        return signIn(request);
    if (action == QLatin1String("signOut"))
        return signOut(request);
    if (action == QLatin1String("bindSocial"))
        return bindSocial(request);
    if (action == QLatin1String("grantUpload"))
        return grantUpload();
    return std::nullopt;
}

ActionResult ActionRunner::signIn(const RecordedRequest &request) const
{
    const auto found = account(QStringLiteral("username"), request.param(QStringLiteral("username")));
    if (!found)
        return {QStringLiteral("unknownUser"), {}, std::nullopt};
    // Sample accounts keep only a digest of their password.
    const QByteArray digest = QCryptographicHash::hash(request.param(QStringLiteral("password")).toUtf8(),
                                                       QCryptographicHash::Sha256).toHex();
    if (digest != found->value("passwordSha256").toString().toLatin1())
        return {QStringLiteral("wrongPassword"), {}, std::nullopt};
    return openSession(qint64(found->value("userId").toDouble()));
}

ActionResult ActionRunner::signOut(const RecordedRequest &request) const
{
    state_.sessions.close(QString::fromLatin1(request.header("token")));
    return {QStringLiteral("ok"), {}, std::nullopt};
}

ActionResult ActionRunner::bindSocial(const RecordedRequest &request) const
{
    if (request.param(QStringLiteral("token")).isEmpty() && request.param(QStringLiteral("openId")).isEmpty())
        return {QStringLiteral("missingCredentials"), {}, std::nullopt};
    const auto found = account(QStringLiteral("provider"), request.param(QStringLiteral("provider")));
    if (!found)
        return {QStringLiteral("unknownProvider"), {}, std::nullopt};
    return openSession(qint64(found->value("userId").toDouble()));
}

ActionResult ActionRunner::grantUpload() const
{
    const UploadStore::Grant grant = state_.uploads.grant();
    const QJsonObject values{
        {"token", grant.token},
        {"targetName", grant.targetName},
        {"expireSeconds", grant.expireSeconds},
    };
    return {QStringLiteral("ok"), values, std::nullopt};
}

std::optional<QJsonObject> ActionRunner::account(const QString &field, const QString &value) const
{
    if (value.isEmpty())
        return std::nullopt;
    for (const QJsonValue &record : state_.collections.all(QStringLiteral("accounts"))) {
        const QJsonObject object = record.toObject();
        if (RecordFilter::texts(object.value(field)).contains(value))
            return object;
    }
    return std::nullopt;
}

ActionResult ActionRunner::openSession(qint64 userId) const
{
    const QString token = state_.sessions.open(userId);
    return {QStringLiteral("ok"), QJsonObject{{"token", token}}, userId};
}

} // namespace sample
