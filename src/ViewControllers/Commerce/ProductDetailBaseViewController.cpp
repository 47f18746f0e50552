/*
 * Runs the shared part of a product page: it builds the flow, the buy button and the floating back
 * button, then feeds the flow from m_cellViews. A reload goes through reloadView, which shows the
 * button, refits the flow, rebuilds the list and sorts out the views that dropped out. Cell views
 * are made lazily on a hidden shelf and return there when the flow lets go of them. Scrolling
 * drives both the bar's fade and the pull to refresh, which fetches through a virtual hook. Taps
 * in the cell views end in pushed screens, and most of those handlers first check the product or
 * record they need.
 */
#include "ViewControllers/Commerce/ProductDetailBaseViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/RenderableProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Commerce/BuyerProductCommentsViewController.h"
#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"
#include "ViewControllers/Commerce/ProductCommentRules.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"
#include "ViewControllers/Commerce/ProductDescriptionView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductRecommendedCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsView.h"
#include "ViewControllers/Commerce/ProductSaleInfoView.h"
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ProductDetailViewControllerDelegate.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <cmath>

namespace {

const QColor kBuyColor(249, 135, 0);
constexpr qreal kBackDiscInset = 9;
constexpr qreal kBackDiscShift = 2.5;
constexpr qreal kBackDiscAlpha = 0.6;

// One list serves both adding and removing the observers, so the two can't drift apart. It is
// built on the first call.
const QStringList &commentNotifications()
{
    static const QStringList names = {BuyerProductCommentsViewControllerDidCommentNotification,
                                      BuyerProductCommentsViewControllerDidDeleteCommentNotification};
    return names;
}

} // namespace

ProductDetailBaseViewController::ProductDetailBaseViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent)
{
    setTitle(TitleText);
    setHidesBottomBarWhenPushed(true);
}

ProductDetailBaseViewController::~ProductDetailBaseViewController()
{
    // The observer callbacks capture this page, so they must be gone before it is. The flow may be
    // null here, either because the view was never loaded or because it was destroyed earlier.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_flowView) {
        m_flowView->setDataSource(nullptr);
        m_flowView->setDelegate(nullptr);
    }
}

ProductDetailViewControllerDelegate *ProductDetailBaseViewController::delegate() const
{
    // The delegate is held as a plain QObject, so the cast gives null both when that object has
    // been destroyed and when it doesn't implement the interface. Callers have to check.
    return dynamic_cast<ProductDetailViewControllerDelegate *>(m_delegate.data());
}

// Building the view ------------------------------------------------------------------------------

void ProductDetailBaseViewController::loadView()
{
    // The base builds the view and the navigation bar that every step below relies on. The buttons
    // come before the flow's reload because a scroll callback sets the back button's alpha.
    JurvanNavigationBarBaseViewController::loadView();
    m_shelf = new pf::View(view());
    m_shelf->setHidden(true);
    loadFlowViwe();
    loadBottomButton();
    loadBackButton();
    // The refresh header stands from the start, so that a page whose first fetch failed can
    // still be pulled to fetch again.
    ProductDetailBaseViewController::reloadCellViews();
    // Shows the refresh header alone: the call above names this class's own version, so a derived
    // page's override doesn't run until reloadView.
    m_flowView->reload();
}

void ProductDetailBaseViewController::loadFlowViwe()
{
    m_flowView = new JurvanFlowView(view()->bounds());
    m_flowView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_flowView->setBackgroundColor(view()->backgroundColor());
    m_flowView->setDataSource(this);
    m_flowView->setDelegate(this);
    // Placed under the bar so that the bar covers the flow's top edge as it fades in.
    view()->insertSubviewBelow(m_flowView, navigationBar());
    m_refresh.attachScrollView(m_flowView);
    m_refresh.loadHeader();
    // Must follow loadHeader, since a null view is ignored. Being kept saves the header from
    // deletion if a reload takes it out of the flow.
    keepCellView(m_refresh.header());
}

void ProductDetailBaseViewController::loadBottomButton()
{
    const QRectF bounds = view()->bounds();
    m_bottomButton = new pf::Button(QRectF(0, bounds.height() - BottomButtonHeight, bounds.width(), BottomButtonHeight));
    m_bottomButton->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_bottomButton->setBackgroundColor(kBuyColor);
    m_bottomButton->setTitle(BuyTitle, pf::Control::Normal);
    m_bottomButton->setTitleColor(Qt::white, pf::Control::Normal);
    // Stays hidden until reloadBottomButton. Until then adjustFlowViewFrame would give the flow
    // the full height.
    m_bottomButton->setHidden(true);
    m_bottomButton->addTarget(this, pf::Control::TouchUpInside,
                              [this](pf::Control *) { bottomButtonTapped(m_bottomButton); });
    view()->addSubview(m_bottomButton);
}

void ProductDetailBaseViewController::loadBackButton()
{
    // Lines the button's bottom edge up with the bar's: a bar that ends at 64 puts the 44-point
    // button at 20.
    const qreal top = navigationBar()->frame().bottom() - BackButtonSide;
    m_backButton = new pf::Button(QRectF(0, top, BackButtonSide, BackButtonSide));
    m_backButton->setBackgroundColor(Qt::transparent);
    m_backButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });

    // The 44-point square loses 9 on each side, which leaves a disc 26 across at x 9, and the
    // shift moves it to 6.5. Half its height, 13, is the corner radius that makes it round.
    const QRectF disc = m_backButton->bounds()
                            .adjusted(kBackDiscInset, kBackDiscInset, -kBackDiscInset, -kBackDiscInset)
                            .translated(-kBackDiscShift, 0);
    m_backButtonDisc = new pf::View(disc, m_backButton);
    m_backButtonDisc->setBackgroundColor(QColor(255, 255, 255, int(255 * kBackDiscAlpha)));
    m_backButtonDisc->setCornerRadius(disc.height() / 2);
    m_backButtonDisc->setClipsToBounds(true);
    // The disc lies on top of the button, so it has to let touches through for the button to
    // receive them.
    m_backButtonDisc->setUserInteractionEnabled(false);

    // Above the flow and the bar; in the view first, so that the arrow's place converts.
    view()->addSubview(m_backButton);
    if (pf::Button *left = navigationBar()->leftButton()) {
        left->layoutIfNeeded(); // places its image view
        // A copy of the bar's own arrow, converted into the button's coordinates. The two arrows
        // coincide, so the fade from one to the other shows no jump.
        auto *arrow = new pf::ImageView(m_backButton);
        arrow->setImage(left->currentImage());
        arrow->setFrame(left->convertRectTo(left->imageView()->frame(), m_backButton));
        arrow->setUserInteractionEnabled(false);
    }
    // Matches a flow at offset 0: the bar is invisible and the floating button is fully opaque.
    navigationBar()->setAlpha(0);
}

// Reloading --------------------------------------------------------------------------------------

void ProductDetailBaseViewController::reloadView()
{
    // The button has to be shown before adjustFlowViewFrame, which reads its hidden flag to decide
    // whether to leave room for it.
    reloadBottomButton();
    reloadNavigationBar();
    // Fitted above the button first, so that the flow sizes its content for the height it has.
    adjustFlowViewFrame();
    reloadFlowView();
}

void ProductDetailBaseViewController::reloadBottomButton()
{
    m_bottomButton->setHidden(false);
}

void ProductDetailBaseViewController::reloadNavigationBar()
{
    setNavigationBarAlpha(alphaForVerticalOffset(m_flowView->contentOffset().y()));
}

void ProductDetailBaseViewController::reloadFlowView()
{
    // Taken before the rebuild, because retireCellViews needs the views of the previous round to
    // find those that were dropped.
    const QList<pf::View *> shown = m_flowView->views();
    reloadCellViews();
    m_flowView->reload();
    retireCellViews(shown);
}

void ProductDetailBaseViewController::reloadCellViews()
{
    // Only the pointers are dropped here; the views live on. An override has to call this version
    // before appending its own views, or they would be cleared again.
    m_cellViews.clear();
    reloadTableRefreshSubview();
    m_cellViews.append(m_refresh.header());
}

void ProductDetailBaseViewController::reloadTableRefreshSubview()
{
    UIViewFlowView::setOffsetFrame(m_refresh.header(), JVDragRefreshTableHeaderView::defaultFrame());
}

void ProductDetailBaseViewController::adjustFlowViewFrame()
{
    // Starts from the full bounds each time, so repeated calls don't shrink the flow further. With
    // the button shown, a 667-point page leaves 667 - 49 = 618.
    QRectF frame = view()->bounds();
    if (!m_bottomButton->isHidden())
        frame.setHeight(frame.height() - m_bottomButton->bounds().height());
    m_flowView->setFrame(frame);
}

void ProductDetailBaseViewController::keepCellView(pf::View *view)
{
    // Null and already listed views are skipped, so keeping a view twice is harmless. The entries
    // are weak and don't own the view.
    if (view && !m_keptCellViews.contains(QPointer<pf::View>(view)))
        m_keptCellViews.append(view);
}

// Views that left the flow: the kept ones wait on the hidden shelf, the others go.
void ProductDetailBaseViewController::retireCellViews(const QList<pf::View *> &shown)
{
    for (pf::View *old : shown) {
        // A view that still has a superview was placed again by the reload and is left alone. This
        // relies on the flow detaching the views it no longer shows.
        if (!old || old->superview())
            continue;
        if (m_keptCellViews.contains(QPointer<pf::View>(old)))
            m_shelf->addSubview(old);
        else
            old->deleteLater();
    }
}

// Adds a new recognizer on every call, so call it once per view. All of them report to
// handleCellViewTapGesture, which tells the views apart by the recognizer's view.
void ProductDetailBaseViewController::addTapGestureRecognizerToView(pf::View *view)
{
    view->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *recognizer) { handleCellViewTapGesture(recognizer); });
    view->addGestureRecognizer(tap);
}

// Cell views ---------------------------------------------------------------------------------------

template <class View>
View *ProductDetailBaseViewController::keptView(QPointer<View> &slot)
{
    // The slot is a weak pointer: if the view has been destroyed it reads null, and a new view is
    // made and kept. View needs a constructor taking a frame and a parent.
    if (!slot) {
        if (!m_shelf)
            view(); // the cell views live in the page's view
        // The hidden shelf is the first parent, so a new cell view stays invisible until the flow
        // takes it in.
        slot = new View(QRectF(), m_shelf);
        keepCellView(slot);
    }
    return slot;
}

ProductDetailImagesView *ProductDetailBaseViewController::imagesCellView()
{
    // Tested before keptView fills the slot, so the delegate is set once for each view made,
    // including one made again after the first was destroyed.
    if (!m_imagesCellView)
        keptView(m_imagesCellView)->setDelegate(this);
    return m_imagesCellView;
}

ProductSaleInfoView *ProductDetailBaseViewController::saleInfoCellView()
{
    return keptView(m_saleInfoCellView);
}

ProductDescriptionView *ProductDetailBaseViewController::descriptionCellView()
{
    return keptView(m_descriptionCellView);
}

ProductSellerInfoCellView *ProductDetailBaseViewController::sellerInfoCellView()
{
    // Without this test each call would add one more recognizer, and a single tap would then open
    // the shop several times.
    if (!m_sellerInfoCellView)
        addTapGestureRecognizerToView(keptView(m_sellerInfoCellView));
    return m_sellerInfoCellView;
}

ProductReviewsCommentsView *ProductDetailBaseViewController::reviewsCommentsCellView()
{
    if (!m_reviewsCommentsCellView)
        keptView(m_reviewsCommentsCellView)->setDelegate(this);
    return m_reviewsCommentsCellView;
}

ProductRecommendedCellView *ProductDetailBaseViewController::recommendedCellView()
{
    return keptView(m_recommendedCellView);
}

JurvanTaglineLabel *ProductDetailBaseViewController::tagLineLabel()
{
    // The styling runs only when the label is made, so changes a page makes to it later survive
    // further calls.
    if (!m_tagLineLabel) {
        keptView(m_tagLineLabel);
        m_tagLineLabel->setBackgroundColor(Qt::transparent);
        m_tagLineLabel->setTextColor(skinColor(SkinPalette::b));
        m_tagLineLabel->setFont(pf::Font::system(12));
    }
    return m_tagLineLabel;
}

pf::Label *ProductDetailBaseViewController::nonrelatedIndicator()
{
    if (!m_nonrelatedIndicator) {
        keptView(m_nonrelatedIndicator);
        m_nonrelatedIndicator->setBackgroundColor(Qt::transparent);
        m_nonrelatedIndicator->setTextAlignment(pf::TextAlignment::Center);
        m_nonrelatedIndicator->setTextColor(skinColor(SkinPalette::b));
        m_nonrelatedIndicator->setFont(pf::Font::system(14));
    }
    return m_nonrelatedIndicator;
}

ProductCommitmentInfoCellView *ProductDetailBaseViewController::commitmentInfoCellView()
{
    return keptView(m_commitmentInfoCellView);
}

// The navigation bar -------------------------------------------------------------------------------

qreal ProductDetailBaseViewController::maxVerticalOffset() const
{
    return navigationBar()->bounds().height();
}

// With a maximum of 64, an offset of 16 gives 0.25, 100 gives 1.56 and is cut to 1, and -30, as in
// a pull past the top, gives 0. Reversed, 0.25 becomes 0.75 and 0 becomes 1. A maximum of 0 or
// less skips the division and counts as 0.
qreal ProductDetailBaseViewController::alphaForMaxVerticalOffset(qreal maxOffset, qreal offset, bool reverse)
{
    // Whole hundredths, truncated toward zero: half a bar is 0.5, never rounded up to opaque.
    qreal alpha = maxOffset > 0 ? std::trunc(offset / maxOffset * 100) / 100 : 0;
    alpha = qBound<qreal>(0, alpha, 1);
    if (!reverse)
        return alpha;
    return alpha > 0 ? 1 - alpha : 1;
}

qreal ProductDetailBaseViewController::alphaForVerticalOffset(qreal offset) const
{
    return alphaForMaxVerticalOffset(maxVerticalOffset(), offset, false);
}

// The two alphas add up to 1, so a bar at 0.25 leaves the button at 0.75. The view must be loaded,
// since both controls are used directly.
void ProductDetailBaseViewController::setNavigationBarAlpha(qreal alpha)
{
    alpha = qBound<qreal>(0, alpha, 1);
    navigationBar()->setAlpha(alpha);
    m_backButton->setAlpha(1 - alpha);
}

// Refreshing ---------------------------------------------------------------------------------------

void ProductDetailBaseViewController::pullTableViewToRefresh()
{
    // There is no header until the view has loaded, and a pull asked for before that does nothing.
    if (m_refresh.header())
        m_refresh.pullTableViewToRefresh();
}

void ProductDetailBaseViewController::resetTableRefreshSubview()
{
    m_refresh.resetTableRefreshSubview();
}

// Flow data source and scrolling -------------------------------------------------------------------

qint64 ProductDetailBaseViewController::numberOfViewsInFlowView(JurvanFlowView *)
{
    return m_cellViews.size();
}

pf::View *ProductDetailBaseViewController::flowViewViewAtIndex(JurvanFlowView *, qint64 index)
{
    // An index outside the list yields null instead of reading past its end.
    return index >= 0 && index < m_cellViews.size() ? m_cellViews.at(index) : nullptr;
}

// A short page still scrolls one bar height, so that its bar can become opaque.
std::optional<QSizeF> ProductDetailBaseViewController::contentSizeOfFlowView(JurvanFlowView *flowView)
{
    // In a flow 618 high with a 64-point bar, content of 300 is reported as 682. That leaves a
    // scroll range of 64, exactly the offset at which the alpha reaches 1. Content at least as
    // high as the flow keeps its size.
    QSizeF size = flowView->contentSize();
    if (size.height() < flowView->bounds().height())
        size.setHeight(flowView->bounds().height() + maxVerticalOffset());
    return size;
}

void ProductDetailBaseViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // The page is the flow's delegate, so it passes the scroll events on to m_refresh after using
    // the offset for the bar.
    setNavigationBarAlpha(alphaForVerticalOffset(scrollView->contentOffset().y()));
    m_refresh.scrollViewDidScroll(scrollView);
}

void ProductDetailBaseViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_refresh.scrollViewDidEndDragging(scrollView);
}

// Shared checks and screens ------------------------------------------------------------------------

bool ProductDetailBaseViewController::shouldBeginInteraction() const
{
    // The cast fails for a null product as well, so this is also false while nothing is loaded.
    return std::dynamic_pointer_cast<JurvanProduct>(product()) != nullptr;
}

// Takes ownership of the screen. On success it is released to the navigation controller; without
// one, the screen is destroyed on return.
void ProductDetailBaseViewController::push(std::unique_ptr<pf::ViewController> screen)
{
    if (screen && navigationController())
        navigationController()->pushViewController(screen.release(), true);
}

void ProductDetailBaseViewController::pushReviewsViewController()
{
    if (const auto shown = product())
        push(std::make_unique<BuyerProductReviewsViewController>(shown->renderProductId()));
}

void ProductDetailBaseViewController::pushShopViewController()
{
    // A delegate takes over entirely: it decides how the shop is shown, and no shop screen is
    // pushed from here.
    if (ProductDetailViewControllerDelegate *opener = delegate()) {
        opener->controllerRequestPushShopViewController(this);
        return;
    }
    const auto shown = product();
    if (!shown)
        return;
    ScreenRequest request;
    request.className = QStringLiteral("ShopDetailViewController");
    request.initializer = ScreenRequest::Initializer::WithFormId;
    request.argument = shown->renderShopId();
    push(ScreenByName::make(request));
}

void ProductDetailBaseViewController::pushCommentsViewControllerWithKeyboradShown(bool show)
{
    // Checked before observing, so that a page without a product registers nothing.
    const auto shown = product();
    if (!shown)
        return;
    // Observed once however often the screen is opened.
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name : commentNotifications()) {
        center.removeObserver(this, name);
        center.addObserver(this, name, [this](const pf::Notification &note) { commentsViewControllerDidModify(note); });
    }
    auto screen = std::make_unique<BuyerProductCommentsViewController>();
    screen->setProductId(shown->renderProductId());
    screen->setShouldShowKeyboard(show);
    push(std::move(screen));
}

void ProductDetailBaseViewController::commentsViewControllerDidModify(const pf::Notification &)
{
    // Both observers go after the first change, whichever of the two it was, and the product is
    // fetched again. Opening the screen through pushCommentsViewControllerWithKeyboradShown
    // registers them anew.
    for (const QString &name : commentNotifications())
        pf::NotificationCenter::defaultCenter().removeObserver(this, name);
    fetchProductInfoIfPossible();
}

void ProductDetailBaseViewController::handleCellViewTapGesture(pf::GestureRecognizer *recognizer)
{
    // The tap counts only for a real product record and only on the seller cell; a recognizer on
    // another view ends here without effect.
    if (shouldBeginInteraction() && recognizer->view() == m_sellerInfoCellView)
        pushShopViewController();
}

void ProductDetailBaseViewController::pushAlbumWithPictures(const QVariantList &pictures, int index)
{
    auto screen = ScreenByName::make(QStringLiteral("ShopAlbumViewController"));
    // The navigation controller is checked before the release below. Past that point the unique
    // pointer no longer cleans up the screen.
    if (!screen || !navigationController())
        return;
    ScreenByName::set(screen.get(), "pictures", pictures);
    pf::ViewController *album = screen.release();
    navigationController()->pushViewController(album, true);
    // The screen is known only by its class name, so the method is looked up at run time. The
    // argument types must match its signature, int and then bool, or the call returns false and
    // the warning is logged.
    if (!QMetaObject::invokeMethod(album, "setCurrentPageIndex", Q_ARG(int, index), Q_ARG(bool, false)))
        qCWarning(lcFrame) << "ShopAlbumViewController does not answer setCurrentPageIndex";
}

// Pictures and the panel ---------------------------------------------------------------------------

void ProductDetailBaseViewController::imagesViewDidSelectImageAtIndex(ProductDetailImagesView *,
                                                                      const JurvanImageSource &, int index)
{
    const auto shown = product();
    if (!shown)
        return;
    // The whole list goes to the album and the index only picks the page, so the index must count
    // in the order of renderPictures.
    QVariantList pictures;
    for (const pf::CodingPtr &picture : shown->renderPictures())
        pictures.append(QVariant::fromValue(picture));
    pushAlbumWithPictures(pictures, index);
}

void ProductDetailBaseViewController::viewDidSelectImageAtIndex(ProductReviewsCommentsView *, quint64 index,
                                                                const pf::CodingPtr &data)
{
    // The panel hands over its records as a general pointer. Anything that isn't a review, a
    // comment for instance, opens no album.
    const auto review = std::dynamic_pointer_cast<ProductReview>(data);
    if (!review)
        return;
    QVariantList pictures;
    // Each image is converted to the general pointer type first, so the album gets the same
    // element type as it does for product pictures.
    for (const auto &image : review->images)
        pictures.append(QVariant::fromValue(pf::CodingPtr(image)));
    pushAlbumWithPictures(pictures, int(index));
}

void ProductDetailBaseViewController::viewDidClickAvatarOfData(ProductReviewsCommentsView *, const pf::CodingPtr &data)
{
    // A review names its author through creator, which may be null, while a comment carries the id
    // itself. Any other record leaves the id empty.
    QString userId;
    if (const auto review = std::dynamic_pointer_cast<ProductReview>(data))
        userId = review->creator ? review->creator->userId : QString();
    else if (const auto comment = std::dynamic_pointer_cast<ProductComment>(data))
        userId = comment->userId;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // An unknown author opens nothing, and neither does the current user's own avatar. With nobody
    // signed in, any author with an id can be opened.
    if (userId.isEmpty() || (user && user->userId == userId))
        return;
    push(UserHomeOpener::otherUserHome(userId));
}

// The panel shows the new state at once; the server's answer changes nothing.
void ProductDetailBaseViewController::viewDidClickLikeButtonOfData(ProductReviewsCommentsView *view,
                                                                   const pf::CodingPtr &data)
{
    const auto comment = std::dynamic_pointer_cast<ProductComment>(data);
    if (!comment)
        return;
    // Worked out from the state before the tap, so it must come before the record is changed
    // below.
    const qint32 count = ProductCommentRules::toggledLikeCount(comment->liked, comment->likedCount);
    if (comment->liked) {
        view->setLikeForComment(false, count, comment);
        JurvanSDLibraryEntityComments::unlikeComment(comment->commentId, nullptr);
    } else {
        // Here the view raises the count by itself, while the other branch hands it the new count.
        view->increaseLikeCountForComment(comment);
        JurvanSDLibraryEntityComments::likeComment(comment->commentId, nullptr);
    }
    // Changed last, after the view has been updated from the old state. The record is shared, so
    // the next tap on the same comment takes the other branch.
    comment->liked = !comment->liked;
    comment->likedCount = count;
}

void ProductDetailBaseViewController::viewDidClickComposeCommentButton(ProductReviewsCommentsView *)
{
    // Writing a comment needs a real product record, while just reading them, in
    // viewDidClickCheckCommentsButton, needs only some product.
    if (shouldBeginInteraction())
        pushCommentsViewControllerWithKeyboradShown(true);
}

void ProductDetailBaseViewController::viewDidClickCheckCommentsButton(ProductReviewsCommentsView *)
{
    pushCommentsViewControllerWithKeyboradShown(false);
}

void ProductDetailBaseViewController::viewDidSelectSegmentedItemOfType(ProductReviewsCommentsView *, qint32)
{
    // The chosen type isn't used here. The reload goes through the virtual reloadView, so a
    // derived page can rebuild its list for the new segment.
    reloadView();
}

void ProductDetailBaseViewController::viewDidClickCheckReviewsButton(ProductReviewsCommentsView *)
{
    pushReviewsViewController();
}
