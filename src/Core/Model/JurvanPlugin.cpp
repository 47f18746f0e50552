/*
 * Builds the shareable record of a plug-in column and supplies its text, picture and upload task
 * to the share code.
 */
#include "Core/Model/JurvanPlugin.h"

#include "Core/Model/Context/ShareUploadTaskFactory.h"
#include "Core/Model/JurvanClip.h"

std::shared_ptr<JurvanPlugin> JurvanPlugin::fromClip(const JurvanClip &clip)
{
    auto plugin = std::make_shared<JurvanPlugin>();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name stays as
    // text.
    plugin->shareText = clip.url.isEmpty() ? clip.name : QStringLiteral("%1 %2").arg(clip.name, clip.url);
    plugin->imageId = clip.imageId;
    return plugin;
}

std::optional<QStringList> JurvanPlugin::sharableImageIds() const
{
    if (imageId.isEmpty())
        return std::nullopt;
    return QStringList{imageId};
}

std::shared_ptr<JurvanShareUploadTask> JurvanPlugin::shareUploadTask() const
{
    // A plug-in page shares without ids.
    return ShareUploadTaskFactory::presetTask(ShareUploadTaskFactory::Kind::Plugin, QString(), QString());
}
