/*
 * Sends a forum post on to a column by extending the base task's parameters with this kind's own
 * fields and the marked-up body.
 */
#include "Core/API/Drafts/DraftSendPostToArticleUploadTask.h"

DraftSendPostToArticleUploadTask::DraftSendPostToArticleUploadTask(std::shared_ptr<JurvanDraft> draft)
    : JurvanDraftUploadTask(std::move(draft))
{
    setPath(QStringLiteral("contrib/confirm"));
}

std::optional<QVariantMap> DraftSendPostToArticleUploadTask::parameters() const
{
    std::optional<QVariantMap> parameters = JurvanDraftUploadTask::parameters();
    if (!parameters)
        return parameters;
    // Only a null string is left out; an empty one is still sent.
    if (!draft()->clipId.isNull())
        parameters->insert(QStringLiteral("clipId"), draft()->clipId);
    if (!draft()->note.isNull())
        parameters->insert(QStringLiteral("note"), draft()->note);
    addMarkedUpBody(*parameters);
    return parameters;
}
