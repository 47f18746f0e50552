/*
 * Sends a contribution draft to the same path as an article; what sets the two apart is the key
 * "target" for the column.
 */
#include "Core/API/Drafts/DraftContributeUploadTask.h"

DraftContributeUploadTask::DraftContributeUploadTask(std::shared_ptr<JurvanDraft> draft)
    : JurvanDraftUploadTask(std::move(draft))
{
    setPath(QStringLiteral("clip/post"));
}

std::optional<QVariantMap> DraftContributeUploadTask::parameters() const
{
    std::optional<QVariantMap> parameters = JurvanDraftUploadTask::parameters();
    // Without base parameters there is no request to extend, so nullopt goes on to the caller.
    if (!parameters)
        return parameters;
    if (!draft()->clipId.isNull())
        parameters->insert(QStringLiteral("target"), draft()->clipId);
    addMarkedUpBody(*parameters);
    return parameters;
}
