/*
 * Sends a forum post draft to "contrib/post", adding its pictures, text and share targets to the
 * base parameters.
 */
#include "Core/API/Drafts/DraftPostUploadTask.h"

DraftPostUploadTask::DraftPostUploadTask(std::shared_ptr<JurvanDraft> draft) : JurvanDraftUploadTask(std::move(draft))
{
    setPath(QStringLiteral("contrib/post"));
}

std::optional<QVariantMap> DraftPostUploadTask::parameters() const
{
    std::optional<QVariantMap> parameters = JurvanDraftUploadTask::parameters();
    if (!parameters)
        return parameters;
    // Ids "a" and "b" give "a;b", the form DraftPostSearch::isPostOf compares with, so separator
    // and order must agree there.
    const QStringList ids = uploadedImageIds();
    if (!ids.isEmpty())
        parameters->insert(QStringLiteral("image"), ids.join(QLatin1Char(';')));
    if (!draft()->content.isNull())
        parameters->insert(QStringLiteral("text"), draft()->content);
    if (!draft()->sharedString.isNull())
        parameters->insert(QStringLiteral("targets"), draft()->sharedString);
    return parameters;
}
