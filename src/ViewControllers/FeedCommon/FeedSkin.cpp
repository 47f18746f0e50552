/*
 * Asks the shared skin manager for the key's colour, with "0" as the second argument.
 */
#include "ViewControllers/FeedCommon/FeedSkin.h"

#include "Core/Skins/JurvanSDSkinManager.h"

QColor FeedSkin::color(const QString &key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(key, QStringLiteral("0"));
}
