/*
 * Makes the items for three carriers and turns their SMS code and number into coloured text. The
 * public makers differ in colour, icon, name and receiving number, while the SMS code comes from
 * the same app setting for each. The text functions read the stored strings but look up the skin
 * colours on every call.
 */
#include "ViewControllers/Registration/CarrierItem.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"

namespace {

std::optional<AttributedText> labelled(const QString &label, const QString &value, const QString &valueColorKey)
{
    // An empty value yields no text, so that a label never stands alone; CarrierCellView relies on
    // this to leave out the whole instruction.
    if (value.isEmpty())
        return std::nullopt;
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    AttributedText text(label, {{AttributedText::ForegroundColorAttribute, skin.getSkinColor(SkinPalette::b)}});
    // The value is appended with its own colour, leaving the label in skin "b". A number "123"
    // after the label "到 " reads "到 123", the space coming from the label.
    text.append(value, {{AttributedText::ForegroundColorAttribute, skin.getSkinColor(valueColorKey)}});
    return text;
}

} // namespace

std::shared_ptr<CarrierItem> CarrierItem::item(const QColor &color, const QString &imageName, const QString &name,
                                               const QString &authNumber)
{
    auto carrier = std::make_shared<CarrierItem>();
    carrier->color = color;
    // The icon is looked up in the theme current at this moment, so after a theme change a new
    // item has to be made to get the matching one.
    carrier->image = UIImageThemes::imageWithCurrentThemeNamed(imageName);
    carrier->name = name;
    carrier->authCode = WelmAppInfoManager::defaultManager().smsAuthCode();
    carrier->authNumber = authNumber;
    return carrier;
}

std::shared_ptr<CarrierItem> CarrierItem::chinaMobileItem()
{
    return item(QColor(0, 91, 172), QStringLiteral("icon_chinaMobile"), QStringLiteral("移动用户"),
                WelmAppInfoManager::defaultManager().smsAuthNumberMobile());
}

std::shared_ptr<CarrierItem> CarrierItem::chinaUnicomItem()
{
    return item(QColor(229, 0, 23), QStringLiteral("icon_chinaUnicom"), QStringLiteral("联通用户"),
                WelmAppInfoManager::defaultManager().smsAuthNumberUnicom());
}

std::shared_ptr<CarrierItem> CarrierItem::chinaTelcomItem()
{
    return item(QColor(28, 11, 125), QStringLiteral("icon_chinaTelcom"), QStringLiteral("电信用户"),
                WelmAppInfoManager::defaultManager().smsAuthNumberTelcom());
}

std::optional<AttributedText> CarrierItem::attributedTextOfAuthCode() const
{
    return labelled(QStringLiteral("发送短信 "), authCode, SkinPalette::d);
}

std::optional<AttributedText> CarrierItem::attributedTextOfAuthNumber() const
{
    return labelled(QStringLiteral("到 "), authNumber, SkinPalette::a);
}
