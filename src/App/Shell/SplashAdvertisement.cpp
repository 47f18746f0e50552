#include "App/Shell/SplashAdvertisement.h"

#include "Core/Config/PerAppKey.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonObject>

namespace {

QString storageKey()
{
    return PerAppKey::forName(QStringLiteral("splashImageId"));
}

} // namespace

QString SplashAdvertisement::imageIdOf(const QJsonValue &splash)
{
    if (splash.isObject())
        return JurvanAPIUtil::stringOrNilOfData(splash.toObject().value(QStringLiteral("imageId")));
    return JurvanAPIUtil::stringOrNilOfData(splash);
}

void SplashAdvertisement::keepNext(const QString &imageId)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    if (imageId.isEmpty()) {
        defaults.removeObjectForKey(storageKey());
        return;
    }
    defaults.setObject(imageId, storageKey());
    if (!ImageCacheAccess::isCachedImageForId(imageId))
        ImageCacheAccess::downloadImageWithImageId(imageId);
}

QString SplashAdvertisement::imageIdForLaunch()
{
    return pf::UserDefaults::standardUserDefaults().stringForKey(storageKey());
}
