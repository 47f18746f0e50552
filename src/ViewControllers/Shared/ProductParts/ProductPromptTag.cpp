/*
 * Makes the chips that tell how a shop delivers. tagsOfShop picks one collection chip and one home
 * delivery chip from the fixed makers, by the shop's switches and the amount still missing.
 */
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

#include "Core/Model/JurvanShop.h"

ProductPromptTag ProductPromptTag::enabledSelfFetchTag()
{
    return {QStringLiteral("可自提"), true};
}

ProductPromptTag ProductPromptTag::disabledSelfFetchTag()
{
    return {QStringLiteral("不可自提"), false};
}

ProductPromptTag ProductPromptTag::enabledToHomeTag()
{
    return {QStringLiteral("可配送"), true};
}

ProductPromptTag ProductPromptTag::disabledToHomeTag()
{
    return {QStringLiteral("不可配送"), false};
}

ProductPromptTag ProductPromptTag::toHomeWithRemaindTag(Money remainder)
{
    return {QStringLiteral("还差%1元起送").arg(remainder.toText()), false};
}

QList<ProductPromptTag> ProductPromptTag::tagsOfShop(const JurvanShop &shop, Money remainder)
{
    ProductPromptTag toHome = disabledToHomeTag();
    // A shop without home delivery gets the disabled chip whatever the remainder. Otherwise a
    // remainder of 0 or less gives the enabled chip, and 12.50 gives the text with the missing
    // amount.
    if (shop.toHomeEnabled)
        toHome = reachesToHomeMinimum(remainder) ? enabledToHomeTag() : toHomeWithRemaindTag(remainder);
    return {shop.selfFetchEnabled ? enabledSelfFetchTag() : disabledSelfFetchTag(), toHome};
}
