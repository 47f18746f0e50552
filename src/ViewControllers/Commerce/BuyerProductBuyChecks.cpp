/*
 * Decides whether a product may be bought and fills the draft for the order confirmation. The
 * functions are stateless and report a failure as a text to show, with a null string for success.
 * toHomeEnabled() holds the delivery rule for both deliveryFailure() and handOff(), so the check
 * and the draft agree.
 */
#include "ViewControllers/Commerce/BuyerProductBuyChecks.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RenderableProduct.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

namespace {

constexpr qint32 kRetailType = 0;
constexpr qint32 kGroupType = 2;

} // namespace

QString BuyerProductBuyChecks::sheetFailure(const RenderableProduct &product, const JurvanShop *shop,
                                            const QString &currentUserId)
{
    // Each link to the owner may be null. The empty-id test keeps a missing user id from matching
    // an owner whose id is empty too.
    const bool ownShop = shop && shop->owner && shop->owner->user && !currentUserId.isEmpty()
                         && shop->owner->user->userId == currentUserId;
    if (ownShop)
        return OwnShopText;
    if (product.renderStock() <= 0)
        return OutOfStockText;
    return QString();
}

Money BuyerProductBuyChecks::remainder(qint64 quantity, const RenderableProduct &product, const JurvanShop &shop)
{
    // With a minimum of 50.00 and a price of 12.50, three pieces leave 12.50, four leave 0 and
    // five give -12.50.
    return shop.toHomeMinAmount - product.renderPrice().times(quantity);
}

bool BuyerProductBuyChecks::toHomeEnabled(qint64 quantity, const RenderableProduct &product, const JurvanShop *shop)
{
    // The null test must precede remainder(), which takes the shop by reference.
    return shop && shop->toHomeEnabled && ProductPromptTag::reachesToHomeMinimum(remainder(quantity, product, *shop));
}

QString BuyerProductBuyChecks::deliveryFailure(qint64 quantity, const RenderableProduct &product, const JurvanShop *shop)
{
    const bool selfFetch = shop && shop->selfFetchEnabled;
    // Collecting in person lifts the minimum. Without a shop both ways are closed and the failure
    // text is returned.
    return selfFetch || toHomeEnabled(quantity, product, shop) ? QString() : BelowMinimumText;
}

OrderDraft BuyerProductBuyChecks::handOff(qint64 quantity, const RenderableProduct &product, const JurvanShop *shop)
{
    OrderDraft handOff;
    handOff.shopId = product.renderShopId();
    handOff.countInfo.insert(product.renderProductId(), quantity);
    const qint32 type = product.renderType();
    handOff.cashEnabled = type == kRetailType && shop && shop->isCashPaymentEnabled;
    handOff.groupProductOrder = type == kGroupType;
    handOff.toHomeEnabled = toHomeEnabled(quantity, product, shop);
    handOff.selfFetchEnabled = shop && shop->selfFetchEnabled;
    return handOff;
}
