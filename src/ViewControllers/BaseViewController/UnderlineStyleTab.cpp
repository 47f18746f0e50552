#include "ViewControllers/BaseViewController/UnderlineStyleTab.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

constexpr qreal kTitleFontSize = 10;

} // namespace

UnderlineStyleTab::UnderlineStyleTab(QWidget *parent) : BadgedTab(parent)
{
    auto &skins = JurvanSDSkinManager::sharedInstance();
    setTitleColor(skins.getSkinColorDefaultValue(SkinPalette::c, 0x999999), Normal);
    const QColor selected = skins.getSkinColorDefaultValue(SkinPalette::b, 0x333333);
    for (State state : {State(Highlighted), State(Selected), State(Selected | Highlighted)})
        setTitleColor(selected, state);
    titleLabel()->setFont(pf::Font::boldSystem(kTitleFontSize));
}
