/*
 * Sends an article draft to "clip/post", adding the column id and the marked-up body to the
 * parameters the base class builds.
 */
#include "Core/API/Drafts/DraftArticleUploadTask.h"

DraftArticleUploadTask::DraftArticleUploadTask(std::shared_ptr<JurvanDraft> draft)
    : JurvanDraftUploadTask(std::move(draft))
{
    setPath(QStringLiteral("clip/post"));
}

std::optional<QVariantMap> DraftArticleUploadTask::parameters() const
{
    std::optional<QVariantMap> parameters = JurvanDraftUploadTask::parameters();
    if (!parameters)
        return parameters;
    // A null id leaves the key out, while an empty one is still sent.
    if (!draft()->clipId.isNull())
        parameters->insert(QStringLiteral("clipId"), draft()->clipId);
    addMarkedUpBody(*parameters);
    return parameters;
}
