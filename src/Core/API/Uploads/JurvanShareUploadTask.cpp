#include "Core/API/Uploads/JurvanShareUploadTask.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace {

bool isRebindAnswer(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject())
        return false;
    const std::optional<double> code = JurvanAPIUtil::numberOrNilOfData(reply.toObject().value(QStringLiteral("code")));
    return code && *code == 2.0;
}

QString diagnosticOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error)
        return error->localizedDescription();
    if (reply.isObject())
        return QString::fromUtf8(QJsonDocument(reply.toObject()).toJson(QJsonDocument::Compact));
    if (reply.isArray())
        return QString::fromUtf8(QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact));
    return reply.isUndefined() || reply.isNull() ? QStringLiteral("nil") : reply.toVariant().toString();
}

} // namespace

void JurvanShareUploadTask::cancel()
{
    JurvanMultiImageDataUploadTask::cancel();
    if (const OperationPtr operation = taskUploadingOperation())
        operation->cancel();
}

std::shared_ptr<JurvanShareUploadTask> JurvanShareUploadTask::self()
{
    return std::static_pointer_cast<JurvanShareUploadTask>(shared_from_this());
}

JurvanShareUploadTask::CompletionBlock JurvanShareUploadTask::resultJudgedCompletion()
{
    return [task = self()](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply))
            task->postSucceeded();
        else
            task->postFailed(isRebindAnswer(reply, error) ? RebindMessage : QString());
    };
}

JurvanShareUploadTask::CompletionBlock JurvanShareUploadTask::codeJudgedCompletion()
{
    return [task = self()](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
            task->postSucceeded();
            return;
        }
        qInfo().noquote() << "share failed:" << diagnosticOf(reply, error);
        task->postFailed(error || !reply.isObject()
                             ? QString()
                             : JurvanAPIUtil::stringOrNilOfData(reply.toObject().value(QStringLiteral("message"))));
    };
}

void JurvanShareUploadTask::postSucceeded()
{
    const QVariant task = QVariant::fromValue(std::static_pointer_cast<JurvanUploadDataTask>(shared_from_this()));
    pf::NotificationCenter::defaultCenter().post(
        JurvanShareUploadTaskUploadSucceedNotification, task,
        {{JurvanUploadDataTaskMessageUserInfoKey, SucceedMessage}, {JurvanUploadDataTaskDataUserInfoKey, task}});
}

void JurvanShareUploadTask::postFailed(const QString &message)
{
    QVariantMap userInfo;
    if (!message.isEmpty())
        userInfo.insert(JurvanUploadDataTaskMessageUserInfoKey, message);
    pf::NotificationCenter::defaultCenter().post(
        JurvanShareUploadTaskUploadFailedNotification,
        QVariant::fromValue(std::static_pointer_cast<JurvanUploadDataTask>(shared_from_this())), userInfo);
}
