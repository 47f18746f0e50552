/*
 * Converts between a shop record and the delivery values a screen holds, and decides what those
 * values allow. The functions are static and keep no state of their own: valuesOf fills the
 * screen, leave picks one outcome by asking settingChanged and then minAmountOf, and apply is the
 * step that writes into the shop.
 */
#include "ViewControllers/Seller/ShopManagement/DeliverySettingRules.h"

#include "Core/Model/JurvanShop.h"

#include <QRegularExpression>

DeliverySettingValues DeliverySettingRules::valuesOf(const JurvanShop &shop)
{
    return {shop.toHomeEnabled, shop.selfFetchEnabled, minAmountTextOf(shop), shop.toHomeArea, shop.selfFetchAddress};
}

QString DeliverySettingRules::minAmountTextOf(const JurvanShop &shop)
{
    return shop.toHomeMinAmount > Money() ? shop.toHomeMinAmount.toText() : QString();
}

std::optional<Money> DeliverySettingRules::minAmountOf(const QString &text)
{
    // The whole number part is optional as a group, so blank text passes, as do "12", "12." and
    // "12.50"; ".5", "1.234", "-1" and a ten-digit number do not.
    static const QRegularExpression amount(QStringLiteral("^\\s*(\\d{1,9}(\\.\\d{0,2})?)?\\s*$"));
    if (!amount.match(text).hasMatch())
        return std::nullopt;
    return Money::fromText(text.trimmed());
}

bool DeliverySettingRules::settingChanged(const JurvanShop &shop, const DeliverySettingValues &values)
{
    if (values.selfFetchEnabled != shop.selfFetchEnabled || values.toHomeEnabled != shop.toHomeEnabled)
        return true;
    // From here both switches equal the stored ones, so a text counts only if its way is on.
    if (shop.selfFetchEnabled && (values.address.size() != shop.selfFetchAddress.size()
                                  || (!values.address.isEmpty() && values.address != shop.selfFetchAddress)))
        return true;
    if (!shop.toHomeEnabled)
        return false;
    const std::optional<Money> amount = minAmountOf(values.minAmountText);
    if (!amount || *amount != shop.toHomeMinAmount)
        return true;
    // A stored area that is missing never equals what the row shows.
    return shop.toHomeArea.isNull() || values.area != shop.toHomeArea;
}

DeliverySettingRules::Leave DeliverySettingRules::leave(const JurvanShop &shop, const DeliverySettingValues &values)
{
    if (!settingChanged(shop, values))
        return Leave::Pop;
    // Reached only with changed values: an untouched shop can be left even if its stored settings
    // would fail these checks.
    if (!values.toHomeEnabled && !values.selfFetchEnabled)
        return Leave::NoWayAlert;
    if (values.toHomeEnabled && values.area.isEmpty())
        return Leave::AreaAlert;
    if (!minAmountOf(values.minAmountText))
        return Leave::AmountAlert;
    return Leave::Save;
}

void DeliverySettingRules::apply(const DeliverySettingValues &values, JurvanShop &shop)
{
    shop.toHomeEnabled = values.toHomeEnabled;
    shop.selfFetchEnabled = values.selfFetchEnabled;
    shop.selfFetchAddress = values.address;
    shop.toHomeMinAmount = minAmountOf(values.minAmountText).value_or(Money());
    shop.toHomeArea = values.area;
}
