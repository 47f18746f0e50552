#include "ViewControllers/BaseViewController/JurvanSDTab.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIImageWithColor.h"

namespace {

constexpr qreal kTitleFontSize = 10;

QColor skin(const QString &key, quint64 fallback)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColorDefaultValue(key, fallback);
}

} // namespace

JurvanSDTab::JurvanSDTab(QWidget *parent) : BadgedTab(parent)
{
    const QColor selectedTitle = skin(SkinPalette::a0, 0xFFFFFF);
    setTitleColor(skin(SkinPalette::b0, 0x808080), Normal);
    for (State state : {State(Highlighted), State(Selected), State(Selected | Highlighted)})
        setTitleColor(selectedTitle, state);
    setBackgroundColor(skin(SkinPalette::l0, 0x1B1E21));
    const QColor selectedBackground = skin(SkinPalette::m0, 0x0D0F10);
    for (State state : {State(Highlighted), State(Selected), State(Selected | Highlighted)})
        setBackgroundColorForState(selectedBackground, state);
    titleLabel()->setFont(pf::Font::boldSystem(kTitleFontSize));
}

void JurvanSDTab::setBackgroundColorForState(const QColor &color, pf::Control::State state)
{
    setBackgroundImage(UIImageWithColor::imageWithColor(color), state);
}
