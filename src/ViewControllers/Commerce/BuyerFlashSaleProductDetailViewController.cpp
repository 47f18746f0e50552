/*
 * Shows a flash-sale product on top of the shared time-limited page, supplying the product type it
 * accepts, the request that loads it and a different button once the sale is over. Each reload
 * lets the base set up the button first; for an ended sale this class then relabels it and points
 * it at buyOriginProduct(), which pushes the retail page.
 */
#include "ViewControllers/Commerce/BuyerFlashSaleProductDetailViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/Model/RenderableFlashSaleProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductPageRegistration.h"
#include "ViewControllers/Commerce/TimeLimitedSale.h"

namespace {

JV_REGISTER_PRODUCT_PAGE(BuyerFlashSaleProductDetailViewController)

} // namespace

BuyerFlashSaleProductDetailViewController::BuyerFlashSaleProductDetailViewController(QObject *parent)
    : TimeLimitedBuyingProductDetailBaseViewController(parent)
{
    setTitle(PageTitle);
}

bool BuyerFlashSaleProductDetailViewController::conformsToProductBasedProtocol(const RenderableProduct &product) const
{
    return dynamic_cast<const RenderableFlashSaleProduct *>(&product) != nullptr;
}

JurvanSDLibraryBase::OperationPtr
BuyerFlashSaleProductDetailViewController::productInfoOperation(const QString &productId,
                                                                JurvanSDLibraryBase::CompletionBlock completion)
{
    return JurvanSDLibraryProducts::getFlashSaleProductInfoWithId(productId, true, std::move(completion));
}

void BuyerFlashSaleProductDetailViewController::reloadBottomButton()
{
    TimeLimitedBuyingProductDetailBaseViewController::reloadBottomButton();
    const auto timed = timeLimitedProduct();
    // While the sale has not ended, the button stays as the base left it.
    if (!shouldBeginInteraction() || !timed || timed->renderGroupStatus() != TimeLimitedSale::Ended)
        return;
    pf::Button *button = bottomButton();
    // Enabled explicitly, so that an ended sale still offers a button to tap.
    button->setEnabled(true);
    button->setTitle(BuyOriginTitle, pf::Control::Normal);
    // Reloads can repeat, so the old handler goes first; otherwise one tap could run several.
    button->removeTarget(this, pf::Control::TouchUpInside);
    button->addTarget(this, pf::Control::TouchUpInside, [this, button](pf::Control *) { buyOriginProduct(button); });
}

void BuyerFlashSaleProductDetailViewController::buyOriginProduct(pf::Button *)
{
    // Checked again at tap time, as things may have changed since the reload.
    if (!shouldBeginInteraction() || !navigationController())
        return;
    const auto sale = std::dynamic_pointer_cast<TimeLimitedBuyingProduct>(product());
    auto *retail = new BuyerProductDetailViewController;
    // A product of another kind gives the retail page a null product, and the page is still
    // pushed.
    retail->initWithProduct(sale ? sale->originProduct() : nullptr);
    navigationController()->pushViewController(retail, true);
}
