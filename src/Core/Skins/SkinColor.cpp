#include "Core/Skins/SkinColor.h"

#include "Core/Skins/JurvanSDSkinManager.h"

QColor skinColor(const QString &key, float alpha)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(key, alpha);
}
