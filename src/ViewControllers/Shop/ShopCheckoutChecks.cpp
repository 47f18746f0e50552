/*
 * Decides whether the chosen quantities can become an order and, if so, which payment and delivery
 * choices the confirmation may offer. One Outcome is passed along and filled step by step, and the
 * first failing step writes its message and ends the run. The order matters: totals come before
 * the empty test, and the shop's cash setting comes before the product loop that may withdraw it.
 * Nothing is shown to the buyer here; the outcome only says whether a toast or an alert fits.
 */
#include "ViewControllers/Shop/ShopCheckoutChecks.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

namespace {

constexpr qint32 kFlashSaleType = 1;

// Zero means no limit. A product that is not a TimeLimitedBuyingProduct record also gives zero,
// even when its type says flash sale.
qint32 perPersonLimitOf(const JurvanProduct &product)
{
    const auto *offer = dynamic_cast<const TimeLimitedBuyingProduct *>(&product);
    return offer ? offer->groupLimit : 0;
}

} // namespace

ShopCheckoutChecks::Outcome ShopCheckoutChecks::check(const JurvanShop &shop,
                                                      const ShopQuantityTable::Products &products,
                                                      const ShopQuantityTable &quantities,
                                                      const QString &currentUserId)
{
    Outcome outcome;
    if (isOwnShop(shop, currentUserId)) {
        fail(outcome, Failure::OwnShop, Presentation::Toast, QStringLiteral("不能购买自己店铺的东西喔"));
        return outcome;
    }
    outcome.totals = quantities.totalsOver(products);
    // With a minimum of 50 and a total of 30 the remainder is 20; with a total of 60 it is -10.
    outcome.toHomeRemainder = shop.toHomeMinAmount - outcome.totals.price;
    if (outcome.totals.count <= 0) {
        fail(outcome, Failure::NothingChosen, Presentation::Toast, QStringLiteral("亲，请选取几件商品再购买吧"));
        return outcome;
    }
    // Must be set before checkProducts, which turns it off for flash sales; set afterwards it
    // would bring cash back.
    outcome.cashEnabled = shop.isCashPaymentEnabled;
    if (!checkProducts(products, quantities, outcome))
        return outcome;
    outcome.selfFetchEnabled = shop.selfFetchEnabled;
    outcome.toHomeEnabled = shop.toHomeEnabled && ProductPromptTag::reachesToHomeMinimum(outcome.toHomeRemainder);
    // The minimum amount matters only for delivery: a shop with self-fetch passes below it, with
    // toHomeEnabled false.
    if (!outcome.selfFetchEnabled && !outcome.toHomeEnabled) {
        fail(outcome, Failure::BelowMinimum, Presentation::Alert, QStringLiteral("订单总价尚未达到商家起送价，无法下单"));
        return outcome;
    }
    outcome.countInfo = quantities.countInfo(products);
    return outcome;
}

// An empty user id never matches, so an unknown buyer gets past this check. A shop without an
// owner or owner's user counts as someone else's.
bool ShopCheckoutChecks::isOwnShop(const JurvanShop &shop, const QString &currentUserId)
{
    return !currentUserId.isEmpty() && shop.owner && shop.owner->user && shop.owner->user->userId == currentUserId;
}

// For each product the limit is tested before the stock: with limit 3, stock 1 and quantity 4 the
// buyer reads about the limit. A quantity equal to the limit or the stock is allowed.
bool ShopCheckoutChecks::checkProducts(const ShopQuantityTable::Products &products,
                                       const ShopQuantityTable &quantities, Outcome &outcome)
{
    // Only chosen products count: a flash sale set back to 0 is not in the order and must not
    // take cash on delivery away.
    for (const auto &[product, quantity] : quantities.chosenOf(products)) {
        if (product->type == kFlashSaleType) {
            const qint32 limit = perPersonLimitOf(*product);
            if (limit >= 1 && limit < quantity) {
                // Both texts go into one arg call, which replaces them in a single pass, so a "%1"
                // inside a product name stays as it is.
                fail(outcome, Failure::LimitExceeded, Presentation::Alert,
                     QStringLiteral("限购商品最多购买%1件: %2").arg(QString::number(limit), product->name));
                return false;
            }
            outcome.cashEnabled = false;
        }
        if (product->stock < quantity) {
            fail(outcome, Failure::OutOfStock, Presentation::Alert,
                 QStringLiteral("商品库存不足,剩余%1件: %2").arg(QString::number(product->stock), product->name));
            return false;
        }
    }
    return true;
}

// Leaves totals and remainder in place, so a failed outcome can still carry them, but never cash.
void ShopCheckoutChecks::fail(Outcome &outcome, Failure failure, Presentation presentation, const QString &message)
{
    outcome.failure = failure;
    outcome.presentation = presentation;
    outcome.message = message;
    outcome.cashEnabled = false;
}
