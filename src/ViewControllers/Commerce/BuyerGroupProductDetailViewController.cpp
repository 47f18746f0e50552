/*
 * Shows a group-buy product on the shared time-limited page and adds the share offer to it. The
 * base runs first in each reload and fetch, then this class adds its part: the offer line among
 * the cells, the split bottom strip and the request for share data. shouldShowShareComponents()
 * decides for both the line and the strip, so they appear under the same conditions. The fetched
 * data is kept in m_shareInfo, from which shareContent() builds what is shared; the last failure's
 * message is kept for shareContentMissing().
 */
#include "ViewControllers/Commerce/BuyerGroupProductDetailViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Catalog/ProductShareInfoReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/ProductShareInfo.h"
#include "Core/Model/RenderableGroupProduct.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"
#include "ViewControllers/Commerce/ProductPageRegistration.h"
#include "ViewControllers/Commerce/ProductSharableIndicatorCellView.h"

#include <QPointer>
#include <QUrl>

namespace {

// The offer's web page, opened by name (tests put a stand-in in its place).
const QString kOfferScreen = QStringLiteral("ProductShareDiscountWebViewController");

JV_REGISTER_PRODUCT_PAGE(BuyerGroupProductDetailViewController)

} // namespace

BuyerGroupProductDetailViewController::BuyerGroupProductDetailViewController(QObject *parent)
    : TimeLimitedBuyingProductDetailBaseViewController(parent), ShareFlow(this, this)
{
    setTitle(PageTitle);
}

std::shared_ptr<RenderableGroupProduct> BuyerGroupProductDetailViewController::groupProduct() const
{
    // Null before a product is there and for one of another kind, so callers test the result.
    return std::dynamic_pointer_cast<RenderableGroupProduct>(product());
}

bool BuyerGroupProductDetailViewController::conformsToProductBasedProtocol(const RenderableProduct &product) const
{
    return dynamic_cast<const RenderableGroupProduct *>(&product) != nullptr;
}

JurvanSDLibraryBase::OperationPtr
BuyerGroupProductDetailViewController::productInfoOperation(const QString &productId,
                                                            JurvanSDLibraryBase::CompletionBlock completion)
{
    return JurvanSDLibraryProducts::getGroupProductInfoWithId(productId, true, std::move(completion));
}

ProductSharableIndicatorCellView *BuyerGroupProductDetailViewController::sharableCellView()
{
    // Built on first use. The QPointer turns null if the view is deleted elsewhere, and the next
    // call then builds a new one.
    if (!m_sharableCellView) {
        m_sharableCellView = new ProductSharableIndicatorCellView(QRectF(), view());
        m_sharableCellView->setDelegate(this);
        keepCellView(m_sharableCellView);
    }
    return m_sharableCellView;
}

pf::Button *BuyerGroupProductDetailViewController::sharableBottomButton()
{
    if (!m_sharableBottomButton) {
        // Made without a parent; reloadBottomButton() puts it into the view when the offer shows.
        m_sharableBottomButton = new pf::Button;
        m_sharableBottomButton->setBackgroundColor(Qt::white);
        m_sharableBottomButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(ShareButtonImageName));
        pf::Button *button = m_sharableBottomButton;
        button->addTarget(this, pf::Control::TouchUpInside, [this, button](pf::Control *) { sharableButtonTapped(button); });
    }
    return m_sharableBottomButton;
}

bool BuyerGroupProductDetailViewController::shouldShowShareComponents() const
{
    const auto group = groupProduct();
    // The null test must come first, since the other two checks use the product.
    return group && isProductOnline(*group) && group->renderShareDiscount();
}

// The bottom strip: split at the middle between sharing and buying while the offer shows.
void BuyerGroupProductDetailViewController::reloadBottomButton()
{
    TimeLimitedBuyingProductDetailBaseViewController::reloadBottomButton();
    if (!shouldBeginInteraction())
        return;
    const QRectF bounds = view()->bounds();
    // QRectF::bottom() is top plus height, so the strip ends exactly at the lower edge of the
    // view.
    const QRectF strip(bounds.left(), bounds.bottom() - BottomButtonHeight, bounds.width(), BottomButtonHeight);
    if (!shouldShowShareComponents()) {
        // Tests the member rather than calling sharableBottomButton(), which would create a button
        // just to remove it.
        if (m_sharableBottomButton)
            m_sharableBottomButton->removeFromSuperview();
        bottomButton()->setFrame(strip);
        return;
    }
    // With bounds 375 wide starting at 0, the middle is 187.5: sharing takes 0 to 187.5 and buying
    // 187.5 to 375.
    const qreal middle = bounds.center().x();
    bottomButton()->setFrame(QRectF(middle, strip.top(), bounds.width() / 2, strip.height()));
    sharableBottomButton()->setFrame(QRectF(strip.left(), strip.top(), middle - strip.left(), strip.height()));
    // Added on each such reload, because an earlier one without the offer may have taken it out.
    view()->addSubview(sharableBottomButton());
}

void BuyerGroupProductDetailViewController::reloadOnlineCellViewsWithProduct(const RenderableProduct &product,
                                                                             const JurvanShop *shop)
{
    TimeLimitedBuyingProductDetailBaseViewController::reloadOnlineCellViewsWithProduct(product, shop);
    const auto *group = dynamic_cast<const RenderableGroupProduct *>(&product);
    // The line is filled from the product passed in, while the offer check reads the page's
    // current product().
    if (group && shouldShowShareComponents())
        reloadSharableCellViewWithProduct(*group);
}

// The offer's line follows the commitments, and shows only where they are in the flow with
// something after them.
void BuyerGroupProductDetailViewController::reloadSharableCellViewWithProduct(const RenderableGroupProduct &product)
{
    ProductSharableIndicatorCellView *line = sharableCellView();
    line->setTitle(OfferLineTitle);
    const QSizeF size = product.renderShareFlowImageSize();
    // A picture of 640 by 200 gives 3.2. Zero height takes the default instead of dividing by
    // zero.
    line->setImageRatio(size.height() == 0 ? DefaultImageRatio : size.width() / size.height());
    const QString imageId = product.renderShareFlowImageId();
    // The line is reused between reloads, so an empty id sets an empty source and the former
    // picture does not linger.
    line->setImage(imageId.isEmpty() ? JurvanImageSource() : JurvanImageSource(imageId));
    UIViewFlowView::setOffsetFrame(line, QRectF(QPointF(), line->sizeThatFits(QSizeF(0, 0))));
    // Held by reference: the insert below changes the page's own list, not a copy.
    QList<pf::View *> &views = cellViews();
    const qsizetype commitments = views.indexOf(commitmentInfoCellView());
    // With five views and the commitments at index 2, the line goes in at 3. At index 4 they are
    // last and nothing is inserted; the same holds for -1, when they are absent.
    if (commitments >= 0 && commitments < views.size() - 1)
        views.insert(commitments + 1, line);
}

// Share data ---------------------------------------------------------------------------------------

void BuyerGroupProductDetailViewController::fetchAdditionalInfo()
{
    TimeLimitedBuyingProductDetailBaseViewController::fetchAdditionalInfo();
    fetchShareInfoIfPossible();
}

void BuyerGroupProductDetailViewController::fetchShareInfoIfPossible()
{
    // Without a product or an id there is nothing to ask for, and the share data stays as it is.
    const QString productId = product() ? product()->renderProductId() : QString();
    if (productId.isEmpty())
        return;
    // The reply may come after the page is gone; the QPointer is then null and the reply is
    // dropped.
    QPointer<BuyerGroupProductDetailViewController> self(this);
    JurvanSDLibraryProducts::getProductShareInfo(
        productId, ReplyReading::handing(&ProductShareInfoReply::shareInfoOf,
                                         [self](const std::optional<std::shared_ptr<ProductShareInfo>> &info,
                                                const ReplyVerdict &verdict) {
                                             if (self)
                                                 self->didFetchShareInfo(info, verdict);
                                         }));
}

// A failed request keeps the share data fetched before.
void BuyerGroupProductDetailViewController::didFetchShareInfo(
    const std::optional<std::shared_ptr<ProductShareInfo>> &info, const ReplyVerdict &verdict)
{
    // This tests the optional, not the pointer inside: a reply that holds a null pointer counts as
    // an answer and clears the share data.
    if (info) {
        m_shareInfo = *info;
        return;
    }
    // Kept for shareContentMissing(), which shows it when there is nothing to share.
    m_shareInfoErrorMessage = verdict.messageText();
    PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
}

// Sharing ------------------------------------------------------------------------------------------

void BuyerGroupProductDetailViewController::sharableButtonTapped(pf::Button *)
{
    if (UIViewControllerExtensions::isWeiboBinded(this))
        presentSharePanel(QStringLiteral("ShareGroupProductActionView"));
}

std::optional<ShareContent> BuyerGroupProductDetailViewController::shareContent(ShareTarget target, pf::View *)
{
    // No share data yet, or none to be had: an empty result instead of half-filled content.
    if (!m_shareInfo)
        return std::nullopt;
    const auto group = groupProduct();
    const QStringList images = group ? group->renderImages() : QStringList();
    ShareContent content = productShareContent(target, m_shareInfo->shareURL, m_shareInfo->shareName,
                                               m_shareInfo->shareText, m_shareInfo->shareDesc);
    // first() needs a non-empty list, so a product without pictures, or one that is no group
    // product, gets an empty id.
    content.imageId = images.isEmpty() ? QString() : images.first();
    content.entity = std::dynamic_pointer_cast<JurvanProduct>(product());
    // The code and its product name are filled in whatever the target is.
    content.discountCode = m_shareInfo->shareCode;
    content.discountProductName = m_shareInfo->shareName;
    return content;
}

void BuyerGroupProductDetailViewController::shareContentMissing(ShareTarget)
{
    showToast(m_shareInfoErrorMessage.isEmpty() ? NoShareInfoText : m_shareInfoErrorMessage);
}

void BuyerGroupProductDetailViewController::productSharableIndicatorCellViewDidClick(ProductSharableIndicatorCellView *)
{
    const auto group = groupProduct();
    if (!group || !navigationController())
        return;
    // The screen is made from its name, so its class is not needed here. If none comes back, the
    // tap does nothing.
    auto offer = ScreenByName::make(kOfferScreen);
    if (!offer)
        return;
    // The address is set by property name, as the type is unknown here, and before the push so
    // that the page has it when it appears.
    ScreenByName::set(offer.get(), "url", QUrl(group->renderShareFlowURL()));
    // release() ends this function's ownership as the screen passes to the navigation controller.
    navigationController()->pushViewController(offer.release(), true);
}
