/*
 * Sends trace and device records and fetches the picture-upload token, each as a GET. SMS steps
 * are translated from numbers to the words in the two tables before sending, and their replies go
 * to no block.
 */
#include "Core/API/Community/JurvanSDLibraryTracing.h"

#include "Core/API/FacadeBase/FacadeParameters.h"

using TracingArea = JurvanSDLibraryTracing;

TracingArea::OperationPtr TracingArea::recordSMSFlow(qint32 flow, qint32 state, const QString &phoneNumber, bool result)
{
    // Both tables have four entries, so 0 to 3 is valid for each number. The check must come
    // before the at() calls below, which require an index in range.
    if (flow < 0 || flow >= flowTypeString.size() || state < 0 || state >= stateTypeString.size())
        return nullptr;
    QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("process"), flowTypeString.at(flow)},
                                                      {QStringLiteral("step"), stateTypeString.at(state)},
                                                      {QStringLiteral("num"), phoneNumber}});
    // Flow 1, state 2 and a false result send "bind", "waitupresult" and "finish".
    parameters.insert(QStringLiteral("act"), result ? QStringLiteral("cancel") : QStringLiteral("finish"));
    return client().GETOperationOfPathSentOnce(QStringLiteral("trace/sms"), parameters, {});
}

TracingArea::OperationPtr TracingArea::sendMFDeviceInfo(const QString &data, CompletionBlock completion)
{
    if (data.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("token/data"), {{QStringLiteral("data"), data}},
                                       std::move(completion));
}

TracingArea::OperationPtr TracingArea::getQiniuImageUploadTokenWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("upload/qiniu"), {}, std::move(completion));
}
