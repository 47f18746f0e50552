/*
 * Shows one product to a buyer and carries the purchase as far as the order's confirmation screen.
 * The product comes with the page or is fetched by id, then the shop and the commitment texts are
 * fetched if needed, and the arrival of a product or shop rebuilds the flow of cells, which
 * differs for products on sale and products that are not. The bottom button works in two taps, and
 * its selected state is the memory between them: the first tap opens the purchase sheet, the
 * second checks the quantity and hands a draft over. The chosen count lives in the page, not in
 * the sheet, so it has to be stored before the sheet is refreshed. Network callbacks hold the page
 * through a QPointer, because a reply can arrive after the page is gone.
 */
#include "ViewControllers/Commerce/BuyerProductDetailViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Catalog/ProductInfoReply.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/ShopReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductRecommendInfo.h"
#include "Core/Model/RenderableProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/Commerce/BuyerProductBuyChecks.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"
#include "ViewControllers/Commerce/ProductCommitmentDetailView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"
#include "ViewControllers/Commerce/ProductConfirmInfoView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Commerce/ProductDescriptionView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductPageRegistration.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"
#include "ViewControllers/Commerce/ProductRecommendedCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsView.h"
#include "ViewControllers/Commerce/ProductSaleInfoView.h"
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"
#include "ViewControllers/ScreenHandOffs/OrderDraft.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"

#include <QJsonObject>

#include <chrono>

namespace {

const QString kFormConfirmScreen = QStringLiteral("FormConfirmViewController");
const QString kPlacedOrderScreen = QStringLiteral("PlacedOrderDetailViewController");
const QString kSoldQualifier = QStringLiteral("销量");
// How long a pull-to-refresh stays open when there is no id to fetch with.
constexpr std::chrono::milliseconds kRefreshCloseDelay(300);
constexpr double kCommitmentFadeSeconds = 0.25;

JV_REGISTER_PRODUCT_PAGE(BuyerProductDetailViewController)

} // namespace

BuyerProductDetailViewController::BuyerProductDetailViewController(QObject *parent)
    : ProductDetailBaseViewController(parent)
{
    // These only install the handlers. Watching starts in confirmViewDidBeginEdit and stops in
    // keyboardWillHide, so the keyboard moves the sheet only for the sheet's own number field.
    m_keyboard.setWillShow([this](const KeyboardMove &move) { keyboardWillShow(move); });
    m_keyboard.setWillHide([this](const KeyboardMove &move) { keyboardWillHide(move); });
}

BuyerProductDetailViewController::~BuyerProductDetailViewController()
{
    // The order notification's handler captures this page, so it must not outlive it.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The sheet is created without a parent and leaves its superview after closing. A closed sheet
    // kept for reuse therefore has to be deleted here, while one still on screen is left to the
    // view that holds it.
    if (m_presentingConfirmView && !m_presentingConfirmView->superview())
        delete m_presentingConfirmView;
}

void BuyerProductDetailViewController::viewDidLoad()
{
    ProductDetailBaseViewController::viewDidLoad();
    // A product handed over is drawn at once and only completed by requests. With just an id the
    // page stays without cells until the fetch succeeds, and with neither nothing is requested.
    if (m_product) {
        reloadView();
        fetchAdditionalInfo();
    } else if (!m_productId.isEmpty()) {
        fetchProductInfoWithProductId(m_productId);
    }
}

void BuyerProductDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, ToastSeconds, JVSDUtilitiesToast::kGravityCenter);
}

// The product and the shop -------------------------------------------------------------------------

std::shared_ptr<RenderableProduct> BuyerProductDetailViewController::product() const
{
    // The base class's product is the fallback while m_product is null or not accepted. Code that
    // needs the page's own record, such as the buy button's state, reads m_product directly.
    return m_product && conformsToProductBasedProtocol(*m_product) ? m_product
                                                                   : ProductDetailBaseViewController::product();
}

void BuyerProductDetailViewController::setProduct(const std::shared_ptr<RenderableProduct> &product)
{
    // A null or rejected product is ignored, so the product already shown stays.
    if (product && conformsToProductBasedProtocol(*product))
        m_product = product;
}

pf::CodingPtr BuyerProductDetailViewController::shopRecord() const
{
    return m_shop;
}

void BuyerProductDetailViewController::setShopRecord(const pf::CodingPtr &shop)
{
    // A record of another type turns into null, which maybeFetchShopInfo treats as a shop still to
    // be fetched.
    m_shop = std::dynamic_pointer_cast<JurvanShop>(shop);
}

bool BuyerProductDetailViewController::conformsToProductBasedProtocol(const RenderableProduct &) const
{
    // With every product accepted, the checks in product(), setProduct() and didFetchProductInfo()
    // turn only on whether there is a product.
    return true;
}

bool BuyerProductDetailViewController::shouldBeginFetchWithProductId(const QString &productId) const
{
    return !productId.isEmpty();
}

bool BuyerProductDetailViewController::isProductOnline(const RenderableProduct &product) const
{
    return product.renderOnline() && product.renderStock() != 0;
}

QString BuyerProductDetailViewController::maskTextOfProduct(const RenderableProduct &product) const
{
    // Being offline is tested before the stock, so a product that is both offline and at stock 0
    // gets the deleted text. The two texts cover exactly the cases isProductOnline refuses; a
    // product it accepts gets a null string.
    if (!product.renderOnline())
        return DeletedMaskText;
    if (product.renderStock() == 0)
        return SoldOutMaskText;
    return QString();
}

// Requests -----------------------------------------------------------------------------------------

void BuyerProductDetailViewController::fetchProductInfoIfPossible()
{
    // A null m_productId means that the product has already been loaded by it, since
    // didFetchProductInfo resets it; the product's own id then serves for refreshing. An id that
    // is empty but not null is used as it stands and fails the check below.
    const QString id = m_productId.isNull() && m_product ? m_product->renderProductId() : m_productId;
    if (shouldBeginFetchWithProductId(id)) {
        fetchProductInfoWithProductId(id);
        return;
    }
    // No reply will come to close the refresh view in this case, so it is closed by a timer.
    pf::MainQueue::postAfter(kRefreshCloseDelay, this, [this] { resetTableRefreshSubview(); });
}

JurvanSDLibraryBase::OperationPtr
BuyerProductDetailViewController::productInfoOperation(const QString &productId,
                                                       JurvanSDLibraryBase::CompletionBlock completion)
{
    return JurvanSDLibraryProducts::getProductInfoWithId(productId, true, std::move(completion));
}

void BuyerProductDetailViewController::fetchProductInfoWithProductId(const QString &productId)
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<BuyerProductDetailViewController> self(this);
    setActiveOperation(
        productInfoOperation(productId, ReplyReading::handing(&ProductInfoReply::ofReply,
                                                              [self](const std::optional<ProductInfoReply> &info,
                                                                     const ReplyVerdict &verdict) {
                                                                  if (!self)
                                                                      return;
                                                                  // The progress toast goes before the result is
                                                                  // handled, because didFetchProductInfo may show a
                                                                  // failure toast that would otherwise be removed with
                                                                  // it.
                                                                  JVSDUtilitiesToast::removeToastFromParentView();
                                                                  self->resetTableRefreshSubview();
                                                                  self->didFetchProductInfo(info, verdict);
                                                              })));
}

// On failure the page and its id stay, so that a pull can fetch again.
void BuyerProductDetailViewController::didFetchProductInfo(const std::optional<ProductInfoReply> &info,
                                                           const ReplyVerdict &verdict)
{
    if (!info || !conformsToProductBasedProtocol(*info->product)) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        // When the request itself failed the fixed text is shown. When a reply came but brought no
        // usable product, the reply's message is preferred and the fixed text is the fallback.
        showToast(verdict.error() ? FetchFailedText : verdict.messageOr(FetchFailedText));
        return;
    }
    setProduct(info->product);
    // The id has done its work; from now on fetchProductInfoIfPossible takes it from the product.
    m_productId = QString();
    // Posted rather than called, so that the rebuild runs after m_shop has been set below and
    // draws the product together with its shop.
    pf::MainQueue::post(this, [this] { reloadView(); });
    // This replaces the earlier shop even when the reply has none. The null then makes
    // fetchAdditionalInfo request the shop separately, using the new product's shop id.
    m_shop = info->shop;
    fetchAdditionalInfo();
}

void BuyerProductDetailViewController::fetchAdditionalInfo()
{
    maybeFetchShopInfo();
    fetchCommitmentsInfoIfPossible();
}

void BuyerProductDetailViewController::maybeFetchShopInfo()
{
    // The shop is requested only while it is missing, so one that came with the product reply
    // costs no second request.
    if (!m_product || m_shop)
        return;
    QPointer<BuyerProductDetailViewController> self(this);
    JurvanSDLibraryShops::getFormWithFormId(
        m_product->renderShopId(),
        ShopReply::judging([self](const std::shared_ptr<JurvanShop> &shop, const ReplyVerdict &verdict) {
            if (self)
                self->didFetchShopInfo(shop, verdict);
        }));
}

void BuyerProductDetailViewController::didFetchShopInfo(const std::shared_ptr<JurvanShop> &shop,
                                                        const ReplyVerdict &verdict)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // The page stays usable as a display: m_shop remains null, the seller cell stays blank, and
    // the next successful product fetch tries for the shop again if its reply has none.
    if (!shop) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        showToast(FetchFailedText);
        return;
    }
    m_shop = shop;
    // The rebuild fills the seller cell and, if a sheet exists, its tags, which
    // reloadConfirmViewTags leaves alone while there is no shop.
    pf::MainQueue::post(this, [this] { reloadView(); });
}

void BuyerProductDetailViewController::fetchCommitmentsInfoIfPossible()
{
    const QString commitments = m_product ? m_product->renderJoinedCommitments() : QString();
    // A null string stands for no product or no commitments to ask about, and no request is sent.
    if (commitments.isNull())
        return;
    QPointer<BuyerProductDetailViewController> self(this);
    JurvanSDLibraryProducts::getCommitmentInfo(
        commitments, ReplyReading::handing(&ReplyReading::dictionary,
                                           [self](const std::optional<QJsonObject> &texts, const ReplyVerdict &verdict) {
                                               // Nothing is redrawn, because the texts are read
                                               // only when the commitment cell is tapped. After an
                                               // error the texts of an earlier fetch are kept.
                                               if (self && !verdict.error())
                                                   self->m_commitmentsInfo = texts;
                                           }));
}

// Composing the flow -------------------------------------------------------------------------------

void BuyerProductDetailViewController::reloadView()
{
    // The sheet is refreshed too, even while closed, so that it takes on a new product's stock and
    // tags.
    if (m_presentingConfirmView)
        reloadConfirmViewData(m_presentingConfirmView);
    ProductDetailBaseViewController::reloadView();
}

void BuyerProductDetailViewController::reloadCellViews()
{
    ProductDetailBaseViewController::reloadCellViews();
    // The shop is passed as a plain pointer that is used only during this call; m_shop keeps it
    // alive. It may be null.
    reloadCellViewsWithProduct(product(), m_shop.get());
}

void BuyerProductDetailViewController::reloadCellViewsWithProduct(const std::shared_ptr<RenderableProduct> &product,
                                                                  const JurvanShop *shop)
{
    if (!product)
        return;
    if (isProductOnline(*product))
        reloadOnlineCellViewsWithProduct(*product, shop);
    else
        reloadOfflineCellViewsWithProduct(*product, shop);
    // The spacer has to come last, after whichever set of cells was built.
    appendSpacer();
}

void BuyerProductDetailViewController::appendCellView(pf::View *view, qreal gap)
{
    // The size is measured here, so a cell must have its content before it is appended. The gap
    // becomes the top of the offset frame: 0 joins the cell to the one before, CellGap sets it
    // apart.
    UIViewFlowView::setOffsetFrame(view, QRectF(QPointF(0, gap), view->sizeThatFits(QSizeF())));
    cellViews().append(view);
}

void BuyerProductDetailViewController::reloadOnlineCellViewsWithProduct(const RenderableProduct &product,
                                                                        const JurvanShop *shop)
{
    // The images cell is used again on each rebuild. Without this, a product that was off sale and
    // has come back would keep its mask.
    imagesCellView()->dismissMask();
    reloadImagesCellViewWithProduct(product);
    reloadSaleInfoCellViewWithProduct(product);
    reloadDescriptionCellViewWithProduct(product);
    if (!product.renderCommitments().isEmpty())
        reloadCommitmentInfoCellViewWithProduct(product);
    reloadSellerInfoCellViewWithShop(shop);
    // This check is also what allows reloadRecommendedCellViewWithProduct to dereference the info
    // without testing it.
    if (product.renderRecommendInfo())
        reloadRecommendedCellViewWithProduct(product);
    // The reviews cell takes the shared pointer, not the reference. The explicit this-> is needed
    // because the parameter hides the method of the same name.
    reloadCommentsMessagesCellViewWithProduct(this->product());
}

void BuyerProductDetailViewController::reloadOfflineCellViewsWithProduct(const RenderableProduct &product,
                                                                         const JurvanShop *)
{
    reloadImagesCellViewWithProduct(product);
    // The text is never null here, since this branch is taken only for products that
    // isProductOnline refuses. The description, seller and review cells are left out in favour of
    // related products.
    imagesCellView()->showMaskWithText(maskTextOfProduct(product));
    reloadSaleInfoCellViewWithProduct(product);
    reloadTaglineLabelWithText(RelatedTagline);
    appendRelatedProducts(product);
}

void BuyerProductDetailViewController::reloadImagesCellViewWithProduct(const RenderableProduct &product)
{
    QList<JurvanImageSource> images;
    for (const pf::CodingPtr &picture : product.renderPictures())
        images.append(picture);
    imagesCellView()->setImages(images);
    appendCellView(imagesCellView(), 0);
}

void BuyerProductDetailViewController::reloadSaleInfoCellViewWithProduct(const RenderableProduct &product)
{
    saleInfoCellView()->setPrice(product.renderPrice());
    saleInfoCellView()->setTotal(product.renderTotal(), product.renderFinishTotal(), product.renderRate());
    saleInfoCellView()->setNeedsLayout();
    appendCellView(saleInfoCellView(), 0);
}

void BuyerProductDetailViewController::reloadDescriptionCellViewWithProduct(const RenderableProduct &product)
{
    descriptionCellView()->setName(product.renderName());
    descriptionCellView()->setDesc(product.renderDesc());
    descriptionCellView()->setNeedsLayout();
    appendCellView(descriptionCellView(), 0);
}

void BuyerProductDetailViewController::reloadCommitmentInfoCellViewWithProduct(const RenderableProduct &product)
{
    QList<ProductCommitmentInfo> infos;
    for (const QString &commitment : product.renderCommitments())
        infos.append(ProductCommitmentInfo::commitmentInfoWithText(commitment));
    commitmentInfoCellView()->setCommitmentInfos(infos);
    appendCellView(commitmentInfoCellView(), 0);
}

void BuyerProductDetailViewController::reloadSellerInfoCellViewWithShop(const JurvanShop *shop)
{
    // The shop, its owner and the owner's user may each be missing; any gap in the chain gives a
    // null owner.
    const std::shared_ptr<JurvanUser> owner = shop && shop->owner ? shop->owner->user : nullptr;
    ProductSellerInfoCellView *seller = sellerInfoCellView();
    // Missing values are written as empties instead of being skipped, so that the cell does not go
    // on showing the details of an earlier shop.
    seller->setImage(owner && !owner->userAvatar.isEmpty() ? JurvanImageSource(owner->userAvatar) : JurvanImageSource());
    seller->setName(owner ? owner->userName : QString());
    seller->setSoldRateAttributedString(NSAttributedStringExtensions::attributedStringWithSold(
        shop ? shop->sold : 0, kSoldQualifier, shop ? shop->rate : 0, skinColor(SkinPalette::b)));
    seller->setNeedsLayout();
    appendCellView(seller, CellGap);
}

void BuyerProductDetailViewController::reloadRecommendedCellViewWithProduct(const RenderableProduct &product)
{
    const auto info = product.renderRecommendInfo();
    ProductRecommendedCellView *recommended = recommendedCellView();
    recommended->setName(info->name);
    recommended->setRegionString(info->regionName);
    recommended->setImage(info->avatar.isEmpty() ? JurvanImageSource() : JurvanImageSource(info->avatar));
    recommended->setContent(info->words);
    recommended->setNeedsLayout();
    appendCellView(recommended, 0);
}

void BuyerProductDetailViewController::reloadCommentsMessagesCellViewWithProduct(
    const std::shared_ptr<RenderableProduct> &product)
{
    reviewsCommentsCellView()->setProduct(product, product->renderReviews(), product->renderComments());
    appendCellView(reviewsCommentsCellView(), CellGap);
}

void BuyerProductDetailViewController::reloadTaglineLabelWithText(const QString &text)
{
    tagLineLabel()->setText(text);
    cellViews().append(tagLineLabel());
    // The label gets the flow's full width and a fixed height instead of a measured size, so it
    // does not go through appendCellView.
    UIViewFlowView::setOffsetFrame(tagLineLabel(), QRectF(0, 0, flowView()->bounds().width(), TaglineHeight));
}

void BuyerProductDetailViewController::appendRelatedProducts(const RenderableProduct &product)
{
    // The flag has two uses: it hides the separator above the first cell shown, and if it is still
    // true after the loop, no cell was made. For the list null, A, B, A has no top separator and B
    // has one; for a list holding only null, the notice below appears.
    bool first = true;
    for (const std::shared_ptr<JurvanProduct> &related : product.renderRelatedProducts()) {
        if (!related)
            continue;
        auto *cell = new CommercialCellView;
        cell->topSeparator()->setHidden(!first);
        first = false;
        const QStringList images = related->renderImages();
        cell->setImage(images.isEmpty() ? QString() : images.first());
        cell->setTitle(related->renderName());
        cell->setPrice(related->renderPrice().toDouble(), related->renderRegularPrice().toDouble());
        cell->setFinishTotal(related->renderFinishTotal(), related->renderReviewCount(), QString());
        cell->setDistanceHiddenValue(true);
        // The tap handler reads the product back from here, so one handler serves all the cells.
        cell->setData(related);
        cell->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer;
        tap->addAction([this](pf::GestureRecognizer *recognizer) { handleRelatedProductCellViewTapped(recognizer); });
        cell->addGestureRecognizer(tap);
        appendCellView(cell, 0);
    }
    if (!first)
        return;
    pf::Label *notice = nonrelatedIndicator();
    notice->setText(NoRelatedText);
    // The text is set first because the height is measured from it; the width is always that of
    // the flow.
    UIViewFlowView::setOffsetFrame(
        notice, QRectF(0, NoRelatedGap, flowView()->bounds().width(), notice->sizeThatFits(QSizeF()).height()));
    cellViews().append(notice);
}

void BuyerProductDetailViewController::appendSpacer()
{
    // Transparent and without separators, it adds nothing but empty height at the end of the flow.
    auto *spacer = new JurvanCellView;
    spacer->setBackgroundColor(Qt::transparent);
    spacer->topSeparator()->setHidden(true);
    spacer->bottomSeparator()->setHidden(true);
    UIViewFlowView::setOffsetFrame(spacer, QRectF(0, 0, flowView()->bounds().width(), SpacerHeight));
    cellViews().append(spacer);
}

ProductCommitmentInfoCellView *BuyerProductDetailViewController::commitmentInfoCellView()
{
    ProductCommitmentInfoCellView *cellView = ProductDetailBaseViewController::commitmentInfoCellView();
    // The base class hands out the cell, and the page makes itself its delegate on first use, so
    // that taps reach productCommitmentInfoCellViewDidClick.
    if (cellView->delegate() != this)
        cellView->setDelegate(this);
    return cellView;
}

void BuyerProductDetailViewController::handleRelatedProductCellViewTapped(pf::GestureRecognizer *recognizer)
{
    const auto *cell = qobject_cast<CommercialCellView *>(recognizer->view());
    const auto related = cell ? std::dynamic_pointer_cast<JurvanProduct>(cell->data()) : nullptr;
    std::unique_ptr<QObject> page = JurvanProduct::controllerWithProduct(related, m_shop);
    auto *screen = qobject_cast<pf::ViewController *>(page.get());
    // Until this check has passed, the unique_ptr owns the new page, so returning here destroys
    // it. A null page also ends here, because the cast of null is null.
    if (!screen || !navigationController())
        return;
    // Ownership is given up only now that the push is certain to follow.
    page.release();
    navigationController()->pushViewController(screen, true);
}

// The buy button -----------------------------------------------------------------------------------

void BuyerProductDetailViewController::reloadBottomButton()
{
    ProductDetailBaseViewController::reloadBottomButton();
    pf::Button *button = bottomButton();
    // A disabled button is what keeps bottomButtonTapped from running without a product, which it
    // dereferences.
    button->setEnabled(m_product && isProductOnline(*m_product));
    // The method runs on every reload. Without removing the earlier action, each reload would add
    // another and a single tap would be handled several times.
    button->removeTarget(this, pf::Control::TouchUpInside);
    button->setTitle(BuyTitle, pf::Control::Normal);
    // The title follows the selected state, which also tells bottomButtonTapped whether the tap
    // opens the sheet or confirms the purchase.
    button->setTitle(ConfirmTitle, pf::Control::Selected);
    button->addTarget(this, pf::Control::TouchUpInside, [this, button](pf::Control *) { bottomButtonTapped(button); });
}

// The checks in order: a product, the login, the buyer's own shop, the stock; then the sheet on
// the first tap, the quantity and the delivery on the second.
void BuyerProductDetailViewController::bottomButtonTapped(pf::Button *button)
{
    if (!shouldBeginInteraction())
        return;
    ProductDetailBaseViewController::bottomButtonTapped(button);
    if (!UIViewControllerExtensions::isWeiboBinded(this))
        return;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // Without a current user an empty id is passed. A null result means that the purchase may go
    // on; any other string is the text to show.
    const QString failure = BuyerProductBuyChecks::sheetFailure(*product(), m_shop.get(), user ? user->userId : QString());
    if (!failure.isNull()) {
        showToast(failure);
        return;
    }
    if (button->isSelected())
        confirmPurchase(button);
    else
        openConfirmView(button);
}

void BuyerProductDetailViewController::openConfirmView(pf::Button *button)
{
    if (!m_presentingConfirmView) {
        QPointer<BuyerProductDetailViewController> self(this);
        QPointer<pf::Button> tapped(button);
        // The sheet is kept after closing and shown again, so this block runs after each completed
        // closing. It undoes what opening did: the back gesture works again and the button returns
        // to its first step. Both pointers are guarded because the closing animation may outlast
        // the page or the button.
        m_presentingConfirmView = new BuyerProductDetailConfirmView([self, tapped](BuyerProductDetailConfirmView *) {
            if (self)
                self->enablePopGestureRecognizer();
            if (tapped)
                tapped->setSelected(false);
        });
        m_presentingConfirmView->setDelegate(this);
    }
    // A reused sheet may hold an old count, stock or product, so it is filled again before it
    // appears.
    reloadConfirmViewData(m_presentingConfirmView);
    QRectF clip = view()->bounds();
    // The sheet covers the page between the bar and the button; a bar that is transparent enough
    // is covered as well. The button must stay free, since the second tap lands on it. With a view
    // 667 high, an opaque bar of 64 and a button of 49, the clip runs from 64 to 618.
    if (float(navigationBar()->alpha()) > OpaqueBarAlpha)
        clip.setTop(clip.top() + navigationBar()->bounds().height());
    clip.setBottom(clip.bottom() - bottomButton()->bounds().height());
    m_presentingConfirmView->showInView(view(), clip);
    disablePopGestureRecognizer();
    // Only an unselected button leads here, so the toggle selects it and the next tap confirms.
    button->setSelected(!button->isSelected());
}

void BuyerProductDetailViewController::confirmPurchase(pf::Button *button)
{
    // Without a sheet the quantity is 0, and it still goes through both checks below.
    const qint64 quantity = m_presentingConfirmView ? m_presentingConfirmView->quantityView()->quantity() : 0;
    bool beyond = false;
    QString prompt;
    // The stock is checked before the delivery conditions, so a quantity that fails both gets the
    // stock message.
    getSelectedCount(quantity, *product(), &beyond, &prompt);
    if (beyond) {
        showToast(prompt);
        return;
    }
    const QString failure = BuyerProductBuyChecks::deliveryFailure(quantity, *product(), m_shop.get());
    if (!failure.isNull()) {
        showToast(failure);
        return;
    }
    pushFormConfirmViewController(quantity);
    // This clears the selection at once, without waiting for the sheet. The dismiss block sets it
    // to false again when the closing animation has ended; if the block ran before this line, the
    // toggle would select the button again.
    button->setSelected(!button->isSelected());
}

void BuyerProductDetailViewController::getSelectedCount(qint64 quantity, const RenderableProduct &product,
                                                        bool *isBeyondBoundary, QString *prompt) const
{
    *isBeyondBoundary = false;
    *prompt = QString();
    // Buying the whole stock is allowed: with a stock of 5, a quantity of 5 passes and 6 is
    // beyond.
    if (product.renderStock() < quantity) {
        *isBeyondBoundary = true;
        *prompt = BeyondStockText;
    }
}

void BuyerProductDetailViewController::pushFormConfirmViewController(qint64 quantity)
{
    if (m_presentingConfirmView)
        m_presentingConfirmView->dismiss();
    // Once the pointer is dropped, reloads no longer touch the closing sheet, and the next
    // purchase builds a new one.
    m_presentingConfirmView = nullptr;
    auto &center = pf::NotificationCenter::defaultCenter();
    // A buyer may come back from the confirmation without ordering and confirm again. Removing the
    // earlier observer first keeps one placed order from being handled twice.
    center.removeObserver(this, FormConfirmViewControllerDidPlaceOrderNotification);
    center.addObserver(this, FormConfirmViewControllerDidPlaceOrderNotification,
                       [this](const pf::Notification &note) { formConfirmViewControllerDidPlaceOrder(note); });

    OrderDraft draft = BuyerProductBuyChecks::handOff(quantity, *product(), m_shop.get());
    draft.products = {std::dynamic_pointer_cast<JurvanProduct>(product())};
    auto screen = ScreenHandOff::open(kFormConfirmScreen, draft);
    // If the screen can't be opened nothing is pushed, but the sheet has already been told to
    // close.
    if (!screen || !navigationController())
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(screen.release(), true);
}

// The stack is set at once, so that going back from the order leads to this page and never
// to the confirmation of an order already placed.
void BuyerProductDetailViewController::formConfirmViewControllerDidPlaceOrder(const pf::Notification &notification)
{
    // One confirmation leads to one placed order; the next purchase registers the observer anew.
    pf::NotificationCenter::defaultCenter().removeObserver(this, FormConfirmViewControllerDidPlaceOrderNotification);
    resetSelectedCount();
    // If the notification carries something other than an order, this is null and the request goes
    // out with an empty id.
    const auto order = notification.object().value<std::shared_ptr<JurvanOrder>>();
    ScreenRequest request;
    request.className = kPlacedOrderScreen;
    request.initializer = ScreenRequest::Initializer::WithOrderId;
    request.argument = order ? order->orderId : QString();
    FramePresenter::stackAbove(ScreenHandOff::open(request, OrderOpening{order, true}), this);
}

// The purchase sheet -------------------------------------------------------------------------------

void BuyerProductDetailViewController::reloadConfirmViewData(BuyerProductDetailConfirmView *confirmView)
{
    confirmView->infoView()->setProduct(product());
    ProductConfirmQuantityView *quantity = confirmView->quantityView();
    quantity->setQuantity(selectedCount());
    quantity->setMinQuantity(1);
    quantity->setMaxQuantity(product() ? product()->renderStock() : 0);
    // The row's own quantity is read back, not selectedCount(), so the tags match what the row
    // holds once its limits are set.
    reloadConfirmViewTags(confirmView, quantity->quantity());
    confirmView->setNeedsLayout();
}

void BuyerProductDetailViewController::reloadConfirmViewTags(BuyerProductDetailConfirmView *confirmView,
                                                             qint64 selectedCount)
{
    // The tags stay as they are until the shop is known; its arrival reloads the sheet and sets
    // them.
    if (!m_shop || !product())
        return;
    const Money remainder = BuyerProductBuyChecks::remainder(selectedCount, *product(), *m_shop);
    confirmView->quantityView()->setTags(ProductPromptTag::tagsOfShop(*m_shop, remainder));
}

void BuyerProductDetailViewController::confirmViewValueDidChange(BuyerProductDetailConfirmView *view)
{
    // The count must be stored first: the reload writes selectedCount() back into the row, and in
    // the other order the buyer's change would be undone.
    setSelectedCount(view->quantityView()->quantity());
    reloadConfirmViewData(view);
}

void BuyerProductDetailViewController::confirmViewDidBeginEdit(BuyerProductDetailConfirmView *)
{
    m_keyboard.start();
}

void BuyerProductDetailViewController::confirmViewWillChangeToQuantity(BuyerProductDetailConfirmView *view,
                                                                       qint64 quantity)
{
    // While typing goes on only the tags follow. The count is not stored and the row is not
    // refilled, so the text being edited is left alone; confirmViewValueDidChange does both at the
    // end.
    reloadConfirmViewTags(view, quantity);
}

void BuyerProductDetailViewController::keyboardWillShow(const KeyboardMove &move)
{
    if (!m_presentingConfirmView)
        return;
    QRectF frame = m_presentingConfirmView->frame();
    // moveBottom shifts the frame and keeps its height. A sheet from 64 to 618 with the keyboard's
    // top at 400 moves to -154 to 400, so the panel at its bottom sits on the keyboard.
    frame.moveBottom(move.end.top());
    m_presentingConfirmView->setFrame(frame);
    // While the keyboard is up, a tap has to end the typing and not close the sheet.
    m_presentingConfirmView->resignTagGesture()->setEnabled(true);
}

void BuyerProductDetailViewController::keyboardWillHide(const KeyboardMove &move)
{
    // Watching stops before the test for a sheet, so it ends even if the sheet has been dropped
    // meanwhile.
    m_keyboard.stop();
    if (!m_presentingConfirmView)
        return;
    QRectF frame = m_presentingConfirmView->frame();
    // This restores the bottom edge that openConfirmView chose, above the button: with the hidden
    // keyboard's top at 667 and a button of 49, it is 618 again.
    frame.moveBottom(move.end.top() - bottomButton()->bounds().height());
    m_presentingConfirmView->setFrame(frame);
    m_presentingConfirmView->resignTagGesture()->setEnabled(false);
}

// Commitments --------------------------------------------------------------------------------------

void BuyerProductDetailViewController::productCommitmentInfoCellViewDidClick(ProductCommitmentInfoCellView *)
{
    // The texts may not have arrived yet, or their request may have failed.
    if (!m_commitmentsInfo) {
        showToast(NoCommitmentInfoText);
        return;
    }
    const auto record = std::dynamic_pointer_cast<JurvanProduct>(product());
    const QStringList commitments = record ? record->commitments : product()->renderCommitments();
    QStringList details;
    for (const QString &commitment : commitments) {
        // A commitment without a text of its own stands in for its detail, because a missing key
        // reads as an empty string. Each commitment adds exactly one entry, so both lists keep the
        // same length and order.
        const QString detail = m_commitmentsInfo->value(commitment).toString();
        details.append(detail.isEmpty() ? commitment : detail);
    }
    auto *detailView = new ProductCommitmentDetailView(commitments, details);
    detailView->setFrame(view()->bounds());
    detailView->setDelegate(this);
    view()->addSubview(detailView);
}

void BuyerProductDetailViewController::productCommitmentDetailViewWillDismiss(ProductCommitmentDetailView *detailView)
{
    QPointer<ProductCommitmentDetailView> guard(detailView);
    pf::ViewAnimation::animate(
        kCommitmentFadeSeconds, [detailView] { detailView->setAlpha(0); },
        [guard](bool) {
            // The view may have been destroyed during the fade, hence the guard. deleteLater puts
            // off the deletion to the event loop, so the view is not destroyed inside the
            // animation's own callback.
            if (guard) {
                guard->removeFromSuperview();
                guard->deleteLater();
            }
        });
}
