/*
 * Builds the requests that put a message into a conversation, one method for each kind of content.
 * Each first checks its required arguments for null and gives the completion to
 * refuseMissingArgument when one is missing, so nothing is sent. Otherwise the fields pass through
 * FacadeParameters::withoutNil, which lets the optional "after" id be handed over unchecked. Text
 * and stickers are posted, a picture id travels in a GET, and a recording goes through the
 * deferred upload because its file has to be read first.
 */
#include "Core/API/Community/JurvanSDLibraryConversationSends.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Transport/JurvanDeferredUpload.h"

using ConversationSendsArea = JurvanSDLibraryConversationSends;

ConversationSendsArea::OperationPtr ConversationSendsArea::sendPublicText(const QString &text, const QString &task,
                                                                          const QString &afterId,
                                                                          CompletionBlock completion)
{
    // The test is for null, so an empty but non-null text passes it. "after" is left out of the
    // test because it is optional.
    if (text.isNull() || task.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().POSTOperationOfPath(
        QStringLiteral("mp/text"),
        FacadeParameters::withoutNil(
            {{QStringLiteral("text"), text}, {QStringLiteral("task"), task}, {QStringLiteral("after"), afterId}}),
        std::move(completion));
}

ConversationSendsArea::OperationPtr ConversationSendsArea::sendPublicImageId(const QString &imageId,
                                                                             const QString &task,
                                                                             const QString &afterId,
                                                                             CompletionBlock completion)
{
    if (imageId.isNull() || task.isNull())
        return refuseMissingArgument(std::move(completion));
    // This GET adds a message, so it uses the sent-once call, as the state-changing GETs of the
    // discover calls do, and not the plain GET used for reading.
    return client().GETOperationOfPathSentOnce(
        QStringLiteral("mp/imgId"),
        FacadeParameters::withoutNil(
            {{QStringLiteral("imageId"), imageId}, {QStringLiteral("task"), task}, {QStringLiteral("after"), afterId}}),
        std::move(completion));
}

ConversationSendsArea::OperationPtr ConversationSendsArea::sendPublicSticker(
    const QString &stickerId, const QString &iconText, const QString &iconDesc, const QString &taskId,
    const QString &afterId, CompletionBlock completion)
{
    if (stickerId.isNull() || iconText.isNull() || iconDesc.isNull() || taskId.isNull())
        return refuseMissingArgument(std::move(completion));
    // The wire names differ from the argument names: the description travels as "text" and the
    // icon text as "icon". Swapping them would still compile, as all are strings.
    return client().POSTOperationOfPath(QStringLiteral("mp/sticker"),
                                        FacadeParameters::withoutNil({{QStringLiteral("id"), stickerId},
                                                                 {QStringLiteral("icon"), iconText},
                                                                 {QStringLiteral("text"), iconDesc},
                                                                 {QStringLiteral("task"), taskId},
                                                                 {QStringLiteral("after"), afterId}}),
                                        std::move(completion));
}

ConversationSendsArea::OperationPtr ConversationSendsArea::sendPublicAudioURL(
    const QUrl &audioURL, const QString &audioName, const QString &duration, const QString &taskId,
    const QString &afterId, CompletionBlock completion)
{
    // The file URL and name are not tested here; a recording that cannot be read is handled by the
    // upload below, with the error given to it.
    if (duration.isNull() || taskId.isNull())
        return refuseMissingArgument(std::move(completion));
    // With duration "3", task "7" and a null after id, the form fields are just len=3 and task=7,
    // and the recording is added as the part "file".
    return JurvanDeferredUpload::start(
        QStringLiteral("mp/audio"),
        FacadeParameters::withoutNil(
            {{QStringLiteral("len"), duration}, {QStringLiteral("task"), taskId}, {QStringLiteral("after"), afterId}}),
        JurvanDeferredUpload::fileAt(audioURL, QStringLiteral("file"), audioName, QStringLiteral("audio/ilbc")),
        unsucceedError(QStringLiteral("Read audio file error!")), std::move(completion));
}
