/*
 * Makes text styles whose default colour is read from the skin at construction, so an existing
 * style keeps its colour when the skin changes.
 */
#include "ViewControllers/Article/ArticleDetail/JVCoreTextStyle.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"

JVCoreTextStyle::JVCoreTextStyle()
    : m_font(pf::Font::system(kDefaultFontSize)),
      m_color(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a))
{
}

JVCoreTextStyle JVCoreTextStyle::styleWithName(const QString &name)
{
    JVCoreTextStyle style;
    style.setName(name);
    return style;
}
