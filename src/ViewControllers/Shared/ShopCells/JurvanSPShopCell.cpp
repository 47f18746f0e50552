/*
 * Fills the shop card from a service provider. The constructor hands the base class two hidden
 * marks, and setServiceProvider shows or hides them along with writing the texts, the phone line
 * and the call count. The base class places the marks only in the BriefIcon style.
 */
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"

namespace {

pf::ImageView *hiddenIndicator(const QString &name)
{
    auto *indicator = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(name));
    // Hidden rather than absent: the BriefIcon layout gives a line with a hidden mark the full
    // width, but reserves the mark's room when there is no view at all.
    indicator->setHidden(true);
    return indicator;
}

} // namespace

JurvanSPShopCell::JurvanSPShopCell(quint32 style, QWidget *parent) : JurvanShopCell(style, parent)
{
    setTextLabelIndicatorView(hiddenIndicator(ImageIndicatorName));
    setDetailTextLabelIndicatorView(hiddenIndicator(LocationIndicatorName));
    // Kept for the "电话: " prefix, because setServiceProvider recolours the whole label for the
    // number.
    if (subDetailTextLabel())
        m_phoneLineColor = subDetailTextLabel()->textColor();
}

void JurvanSPShopCell::setServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider, bool forcedRefresh)
{
    if (!provider || (!forcedRefresh && provider == m_serviceProvider))
        return;
    m_serviceProvider = provider;
    textLabel()->setText(provider->spName);
    textLabelIndicatorView()->setHidden(!provider->image || provider->image->imageId.isEmpty());
    if (detailTextLabel())
        detailTextLabel()->setText(provider->spAddress);
    detailTextLabelIndicatorView()->setHidden(provider->lat.isEmpty() || provider->lng.isEmpty());
    separator()->setHidden(true);

    const bool hasPhone = !provider->spTel.isEmpty();
    if (ColoredPrefixLabel *phoneLine = subDetailTextLabel()) {
        phoneLine->setTextColor(skinColor(SkinPalette::d));
        phoneLine->setPrefixedText(QStringLiteral("电话: "), m_phoneLineColor,
                                   hasPhone ? provider->spTel : QStringLiteral("无"));
    }
    // The button and its caption exist only once an accessory type has been set, so a card without
    // one skips this.
    if (accessoryButton()) {
        accessoryTextLabel()->setText(hasPhone ? JurvanFormShopCell::timesStringWithTimes(provider->spTimes) : QString());
        accessoryButton()->setHidden(!hasPhone);
        accessoryTextLabel()->setHidden(!hasPhone);
    }
    setNeedsLayout();
}
