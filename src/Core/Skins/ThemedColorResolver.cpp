#include "Core/Skins/ThemedColorResolver.h"

#include "Core/Model/ThemedColor.h"
#include "Core/Skins/JurvanSDSkinManager.h"

QColor ThemedColorResolver::resolve(const ThemedColor &color)
{
    return resolve(color, JurvanSDSkinManager::sharedInstance());
}

QColor ThemedColorResolver::resolve(const ThemedColor &color, JurvanSDSkinManager &skins)
{
    if (!color.isSkinColor())
        return color.fixedColor();
    return skins.getSkinColor(color.skinKey(), QString());
}
