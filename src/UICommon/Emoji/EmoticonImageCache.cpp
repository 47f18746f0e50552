#include "UICommon/Emoji/EmoticonImageCache.h"

#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"

EmoticonImageCache &EmoticonImageCache::shared()
{
    static EmoticonImageCache cache;
    return cache;
}

pf::AnimatedImage EmoticonImageCache::imageWithFileName(const JurvanEmoticonManager &manager, const QString &fileName,
                                                        const QString &bundleID)
{
    const JurvanEmoticonManager::BundlePtr bundle = manager.bundleWithId(bundleID);
    if (!bundle || fileName.isEmpty())
        return {};
    // Keyed by the folder, not the id: another registry may give the id to another set.
    const QString key = bundle->bundlePath() + QLatin1Char('\n') + fileName;
    const auto kept = m_images.constFind(key);
    if (kept != m_images.cend())
        return *kept;
    const pf::AnimatedImage image = bundle->imageWithFileName(fileName);
    m_images.insert(key, image);
    return image;
}
