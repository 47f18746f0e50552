#include "UICategories/JurvanSeparator.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"

JurvanSeparator::JurvanSeparator(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
}
