#include "UICommon/Countdown/JurvanTimeIntervalItem.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"

JurvanTimeIntervalItem::JurvanTimeIntervalItem(const QString &time, const QString &unit)
    : timeString(time), unitString(unit),
      timeTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a)),
      timeBackgroundColor(Qt::transparent), unitTextColor(Qt::white)
{
}
