#include "Core/Model/JurvanPlugin.h"

#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"
#include "Core/Model/JurvanClip.h"

std::shared_ptr<JurvanPlugin> JurvanPlugin::fromClip(const JurvanClip &clip)
{
    auto plugin = std::make_shared<JurvanPlugin>();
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
    return std::make_shared<JurvanSharePluginUploadTask>();
}
