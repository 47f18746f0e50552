/*
 * Judges a reply and derives from it the text to show and the text for diagnostics, each function
 * reading its arguments alone.
 */
#include "ViewControllers/Payment/OrderReply.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QJsonObject>

namespace {

const QString kCodeKey = QStringLiteral("code");

} // namespace

bool OrderReply::succeeded(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    return !error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply);
}

QString OrderReply::failureText(const QJsonValue &reply, const QString &fallback)
{
    // On a reply that is no object this gives an undefined value, which is no string, so the
    // fallback is returned.
    const QJsonValue message = reply[JurvanSDLibraryCompletionMessageKey];
    return message.isString() && !message.toString().isEmpty() ? message.toString() : fallback;
}

QString OrderReply::diagnostic(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error)
        return FailureDiagnostic::describe(QJsonValue(), error);
    if (!reply.isObject())
        return FailureDiagnostic::describe(reply);
    // A fresh object takes just these two keys, so the reply's other fields stay out of the text.
    QJsonObject envelope;
    for (const QString &key : {kCodeKey, JurvanSDLibraryCompletionMessageKey})
        if (reply.toObject().contains(key))
            envelope.insert(key, reply[key]);
    return FailureDiagnostic::describe(envelope);
}
