/*
 * Adds the sale window to the retail product page by extending the base class's steps. Each
 * fetched record decides the mask, the cells and the bottom button. An online reload starts the
 * countdown strip, and when the strip reports its stop the page refreshes, which brings a new
 * record and a new count. Before the sale the bottom button sends reminder requests, whose result
 * is written into the product in memory and then shown again. The base version generally runs
 * first, because the code here adjusts what it has set up.
 */
#include "ViewControllers/Commerce/TimeLimitedBuyingProductDetailBaseViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "UICategories/UIButtonActivityIndicator.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductDetailTimeIntervalCellView.h"
#include "ViewControllers/Commerce/ProductSaleInfoView.h"
#include "ViewControllers/Commerce/TimeLimitedSale.h"

#include <QPointer>

#include <algorithm>

namespace {

using namespace TimeLimitedSale;

// The wording for one direction of the reminder request. The action flag travels with it: it is
// sent as 1 or 0 and, on success, becomes the product's requested flag.
struct NoticeTexts
{
    bool action;
    QString loading;
    QString success;
    QString failure;
};

const NoticeTexts kRequestNotice{true, QStringLiteral("正在申请开团提醒..."), QStringLiteral("您已成功订阅提醒"),
                                 QStringLiteral("申请开团提醒失败，请稍候再试")};
const NoticeTexts kCancelNotice{false, QStringLiteral("正在取消开团提醒..."), QStringLiteral("您已成功取消提醒"),
                                QStringLiteral("取消开团提醒失败，请稍候再试")};

// Types other than a group buy or flash sale, retail included, get the neutral wording.
QString endedMaskText(qint32 productType)
{
    switch (productType) {
    case GroupBuy:
        return QStringLiteral("团购已结束");
    case FlashSale:
        return QStringLiteral("抢购已结束");
    default:
        return QStringLiteral("限时活动已结束");
    }
}

} // namespace

TimeLimitedBuyingProductDetailBaseViewController::TimeLimitedBuyingProductDetailBaseViewController(QObject *parent)
    : BuyerProductDetailViewController(parent)
{
}

TimeLimitedBuyingProductDetailBaseViewController::~TimeLimitedBuyingProductDetailBaseViewController()
{
    // The QPointer is null if the strip was never made or has already been destroyed. The delegate
    // is cleared before the stop, so that stopping cannot call back into a page under destruction.
    if (m_countdownTimerCellView) {
        m_countdownTimerCellView->setDelegate(nullptr);
        m_countdownTimerCellView->stopCounting();
    }
}

// A page opened with a product from a list fetches it at once for the current status and
// seconds; a draft shown as a preview has nothing to fetch and stays as it is.
void TimeLimitedBuyingProductDetailBaseViewController::viewDidLoad()
{
    BuyerProductDetailViewController::viewDidLoad();
    if (product() && shouldBeginInteraction())
        fetchProductInfoIfPossible();
}

ProductDetailTimeIntervalCellView *TimeLimitedBuyingProductDetailBaseViewController::countdownTimerCellView()
{
    // Made on first use, so callers can rely on a non-null strip. Should the view be destroyed
    // elsewhere, the QPointer turns null and the next call makes another.
    if (!m_countdownTimerCellView) {
        m_countdownTimerCellView = new ProductDetailTimeIntervalCellView(QRectF(), view());
        m_countdownTimerCellView->setDelegate(this);
        keepCellView(m_countdownTimerCellView);
    }
    return m_countdownTimerCellView;
}

std::shared_ptr<RenderableTimeLimitedBuyingProduct> TimeLimitedBuyingProductDetailBaseViewController::timeLimitedProduct() const
{
    // The cast shares ownership with product(), so the result stays valid while the caller holds
    // it, even if the page takes a new record meanwhile. An empty product gives an empty pointer.
    return std::dynamic_pointer_cast<RenderableTimeLimitedBuyingProduct>(product());
}

bool TimeLimitedBuyingProductDetailBaseViewController::conformsToProductBasedProtocol(const RenderableProduct &product) const
{
    return dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product) != nullptr;
}

void TimeLimitedBuyingProductDetailBaseViewController::didFetchProductInfo(const std::optional<ProductInfoReply> &info,
                                                                           const ReplyVerdict &verdict)
{
    BuyerProductDetailViewController::didFetchProductInfo(info, verdict);
    // Runs whatever the verdict was, as the status and the reminder flag that choose the button
    // may have changed with the reply.
    reloadBottomButton();
}

// Availability and the mask ------------------------------------------------------------------------

bool TimeLimitedBuyingProductDetailBaseViewController::isProductOnline(const RenderableProduct &product) const
{
    // A product that is not time-limited fails the cast and counts as offline here; it does not
    // fall through to the retail rule.
    const auto *timed = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    if (!timed || timed->renderGroupStatus() == Ended || timed->isGroupProductSoldOut())
        return false;
    // A group buy returns its own flag directly, so the retail check below is not consulted for
    // it.
    if (product.renderType() == GroupBuy)
        return product.renderOnline();
    return BuyerProductDetailViewController::isProductOnline(product);
}

QString TimeLimitedBuyingProductDetailBaseViewController::maskTextOfProduct(const RenderableProduct &product) const
{
    const auto *timed = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    // Ended is tested before sold out, so a product that is both shows the ended text.
    if (timed && timed->renderGroupStatus() == Ended)
        return endedMaskText(product.renderType());
    if (timed && timed->isGroupProductSoldOut())
        return SoldOutText;
    return BuyerProductDetailViewController::maskTextOfProduct(product);
}

// The flow ------------------------------------------------------------------------------------------

void TimeLimitedBuyingProductDetailBaseViewController::reloadOnlineCellViewsWithProduct(const RenderableProduct &product,
                                                                                        const JurvanShop *shop)
{
    // The strip is positioned relative to cells already in the list, so the base has to run before
    // it is placed.
    BuyerProductDetailViewController::reloadOnlineCellViewsWithProduct(product, shop);
    const auto *timed = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    if (!timed)
        return;
    // The record's seconds are those of its reply: a reload for the record already counted
    // (a switch of the reviews tabs) leaves the countdown where it is, a refetch restarts it.
    const bool counted = m_countedProduct.lock().get() == &product;
    // On the first load the weak pointer is empty, so the record is not yet counted and the time
    // is filled in. A destroyed record also locks to null, so a new one that happens to reuse its
    // address is not mistaken for it.
    placeCountdownTimerCellView(*timed, !counted);
    if (counted)
        return;
    // The base class is named because the parameter hides the product() method. The shared pointer
    // is needed here, since a weak reference cannot be made from the plain reference passed in.
    m_countedProduct = BuyerProductDetailViewController::product();
    // Nothing counts without seconds.
    if (timed->properRemainSecondsOfGroupStatus() > 0)
        countdownTimerCellView()->startCounting();
    else
        countdownTimerCellView()->stopCounting();
}

void TimeLimitedBuyingProductDetailBaseViewController::reloadOfflineCellViewsWithProduct(const RenderableProduct &product,
                                                                                         const JurvanShop *shop)
{
    BuyerProductDetailViewController::reloadOfflineCellViewsWithProduct(product, shop);
    const auto *timed = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    if (!timed)
        return;
    // The time is refilled on every offline reload, and the count is then stopped so that the
    // strip stands still.
    placeCountdownTimerCellView(*timed, true);
    countdownTimerCellView()->stopCounting();
    // Forgetting the record makes the next online reload refill and restart the countdown, even
    // for the same product object.
    m_countedProduct.reset();
}

void TimeLimitedBuyingProductDetailBaseViewController::placeCountdownTimerCellView(
    const RenderableTimeLimitedBuyingProduct &product, bool refillTime)
{
    // This is a reference to the page's own list, so the edits take effect directly. An earlier
    // strip is not removed here, so the list must arrive without one.
    QList<pf::View *> &views = cellViews();
    views.removeAll(saleInfoCellView());
    if (refillTime)
        reloadCountdownTimerCellViewWithProduct(product);
    else
        reloadCountdownTimerCellViewAmountWithProduct(product);
    ProductDetailTimeIntervalCellView *strip = countdownTimerCellView();
    // Looked up after the removal, which can shift positions. For example, pictures, sale info,
    // reviews becomes pictures, reviews; the pictures are at 0 and the strip goes in at 1, between
    // them.
    const qsizetype images = views.indexOf(imagesCellView());
    if (images < 0 || images == views.size() - 1)
        views.append(strip);
    else
        views.insert(images + 1, strip);
}

void TimeLimitedBuyingProductDetailBaseViewController::reloadCountdownTimerCellViewAmountWithProduct(
    const RenderableTimeLimitedBuyingProduct &product)
{
    // Availability is worked out afresh through the virtual check, so a subclass's rule also
    // reaches the strip. Neither the remaining time nor the frame is touched, which lets this run
    // while the strip is counting.
    countdownTimerCellView()->reloadPriceStatusWithProduct(product, isProductOnline(product));
}

void TimeLimitedBuyingProductDetailBaseViewController::reloadCountdownTimerCellViewWithProduct(
    const RenderableTimeLimitedBuyingProduct &product)
{
    reloadCountdownTimerCellViewAmountWithProduct(product);
    ProductDetailTimeIntervalCellView *strip = countdownTimerCellView();
    strip->reloadTimeIntervalWithProduct(product, isProductOnline(product));
    // Measured after price and time are filled in, so that a change of size they cause is taken
    // into account.
    UIViewFlowView::setOffsetFrame(strip, QRectF(QPointF(), strip->sizeThatFits(QSizeF(0, 0))));
}

void TimeLimitedBuyingProductDetailBaseViewController::countdownTimerCellViewDidStop(ProductDetailTimeIntervalCellView *)
{
    // A preview does not refresh. Otherwise the fetched record differs from the one counted, so
    // the reload that follows starts a new countdown.
    if (shouldBeginInteraction())
        pullTableViewToRefresh();
}

// The buy button and the reminder -------------------------------------------------------------------

void TimeLimitedBuyingProductDetailBaseViewController::reloadBottomButton()
{
    BuyerProductDetailViewController::reloadBottomButton();
    const auto timed = timeLimitedProduct();
    // Once the sale is running or over, the button stays as the base set it; only the statuses
    // NotStarted and Starting turn it into a reminder.
    if (!shouldBeginInteraction() || !timed || !isBeforeSale(timed->renderGroupStatus()))
        return;
    pf::Button *button = bottomButton();
    const bool requested = timed->renderGroupNoticeRequested();
    button->setTitle(requested ? CancelRemindTitle : RemindTitle, pf::Control::Normal);
    // Clears the tap handlers registered for this page. Without it a tap would also run the
    // earlier action, and repeated reloads would pile up reminder handlers.
    button->removeTarget(this, pf::Control::TouchUpInside);
    // The requested flag is captured by value, so the handler keeps the direction it was made
    // with; the button must be reloaded whenever the flag changes.
    button->addTarget(this, pf::Control::TouchUpInside, [this, button, requested](pf::Control *) {
        if (requested)
            cancelNoticeRequest(button);
        else
            requestNotice(button);
    });
}

void TimeLimitedBuyingProductDetailBaseViewController::requestNotice(pf::Button *)
{
    // The order matters: a preview stops at the first test and does not reach the account binding
    // check. The button argument is unused, as the working state is set on bottomButton().
    if (shouldBeginInteraction() && UIViewControllerExtensions::isWeiboBinded(this))
        requestNotice(kRequestNotice.action, kRequestNotice.loading, kRequestNotice.success, kRequestNotice.failure);
}

void TimeLimitedBuyingProductDetailBaseViewController::cancelNoticeRequest(pf::Button *)
{
    if (shouldBeginInteraction() && UIViewControllerExtensions::isWeiboBinded(this))
        requestNotice(kCancelNotice.action, kCancelNotice.loading, kCancelNotice.success, kCancelNotice.failure);
}

void TimeLimitedBuyingProductDetailBaseViewController::requestNotice(bool action, const QString &loadingMessage,
                                                                     const QString &successMessage,
                                                                     const QString &errorMessage)
{
    // The working state and the loading toast go up before the request is sent, and the reply
    // handler takes both down.
    UIButtonActivityIndicator::setWorking(bottomButton(), true);
    JVSDUtilitiesToast::showToastInView(view(), loadingMessage, JVSDUtilitiesToast::kGravityCenter);
    QPointer<TimeLimitedBuyingProductDetailBaseViewController> self(this);
    // The product is dereferenced without a check, so a caller must have one loaded. The messages
    // are captured by copy because the reference parameters may not outlive this call.
    JurvanSDLibraryProducts::requestNoticeWithProduct(
        product()->renderProductId(), action ? 1 : 0,
        ReplyVerdict::judging([self, action, successMessage, errorMessage](const ReplyVerdict &verdict) {
            // The reply can arrive after the page has been destroyed; the guarded pointer is then
            // null and nothing of the page is touched.
            if (!self)
                return;
            // The loading toast goes first, since a failure shows a toast of its own next.
            JVSDUtilitiesToast::removeToastFromParentView();
            self->didRequestNotice(verdict, action, successMessage, errorMessage);
        }));
}

// The reminder changes the product in memory only; the next fetch brings the server's values.
void TimeLimitedBuyingProductDetailBaseViewController::didRequestNotice(const ReplyVerdict &verdict, bool action,
                                                                        const QString &successMessage,
                                                                        const QString &errorMessage)
{
    // Reset ahead of the checks, so the button leaves its working state after a failure too.
    UIButtonActivityIndicator::setWorking(bottomButton(), false);
    const auto timed = timeLimitedProduct();
    if (!verdict.accepted() || !timed) {
        // A verdict with an error shows the fixed text; a refusal without one prefers the
        // verdict's own message and falls back to that text.
        showToast(verdict.error() ? errorMessage : verdict.messageOr(errorMessage));
        return;
    }
    auto *alert = new pf::AlertView(QStringLiteral(""), successMessage, nullptr, NoticeConfirmTitle);
    alert->show();
    timed->setRenderGroupNoticeRequested(action);
    // A request turns 5 into 6 and a cancellation turns it back into 5. Cancelling at 0 would give
    // -1, which is held at 0.
    timed->setRenderGroupWantAmount(std::max(0, timed->renderGroupWantAmount() + (action ? 1 : -1)));
    // Comes after the flag is set, so that the title and the newly captured direction both switch.
    // The strip then refreshes its amounts alone, leaving the countdown undisturbed.
    reloadBottomButton();
    reloadCountdownTimerCellViewAmountWithProduct(*timed);
}

// The per-person limit ------------------------------------------------------------------------------

void TimeLimitedBuyingProductDetailBaseViewController::reloadConfirmViewData(BuyerProductDetailConfirmView *confirmView)
{
    BuyerProductDetailViewController::reloadConfirmViewData(confirmView);
    // Set after the base has filled the sheet. The limit is handed over as it is, zero included,
    // and a product of another kind leaves the quantity view as the base set it.
    if (const auto timed = timeLimitedProduct())
        confirmView->quantityView()->setLimitedQuantity(timed->renderGroupLimit());
}

void TimeLimitedBuyingProductDetailBaseViewController::getSelectedCount(qint64 quantity,
                                                                        const RenderableProduct &product,
                                                                        bool *isBeyondBoundary, QString *prompt) const
{
    BuyerProductDetailViewController::getSelectedCount(quantity, product, isBeyondBoundary, prompt);
    const auto *timed = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    // The base result is read straight away, so a quantity it has already rejected keeps the
    // base's prompt.
    if (*isBeyondBoundary || !timed)
        return;
    const qint32 limit = timed->renderGroupLimit();
    // A limit of zero or less means no limit. With a limit of 3, a quantity of 3 passes and 4 is
    // refused. The name is substituted last, so a percent sign in it cannot disturb the number's
    // placeholder.
    if (limit > 0 && limit < quantity) {
        *isBeyondBoundary = true;
        *prompt = QStringLiteral("限购商品最多购买%1件: %2").arg(limit).arg(product.renderName());
    }
}
