/*
 * Runs the form shared by the review screens as a data source and delegate of one flow view.
 * loadView creates the flow, and reloadFlowView replaces the rows in m_cellViews and then has the
 * flow lay them out through the data source methods. Editing the text switches the tap recognizer
 * on and off, and both a tap and a drag lead to endTextEditing. Subclasses add the right button,
 * the content of the rows and the album screen by overriding the hooks.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewingBaseViewController.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanTextCellView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/OrderReview/JurvanImagesCellView.h"
#include "ViewControllers/OrderReview/OrderReviewCellView.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"
#include "ViewControllers/OrderReview/ProductStarRatingView.h"

// A change of the pictures queues reloadFlowView on the main queue instead of calling it directly,
// so the rows are not replaced inside the call that reported the change.
PlacedOrderReviewingBaseViewController::PlacedOrderReviewingBaseViewController(std::shared_ptr<ProductInfo> productInfo,
                                                                               std::shared_ptr<JurvanOrder> order,
                                                                               QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent), m_productInfo(std::move(productInfo)),
      m_order(std::move(order)),
      m_pictures(new PlacedOrderReviewPictures(this, [this] { pf::MainQueue::post(this, [this] { reloadFlowView(); }); }))
{
    m_keyboard.setWillShow([this](const KeyboardMove &) { keyboardWillShow(); });
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

PlacedOrderReviewingBaseViewController::~PlacedOrderReviewingBaseViewController()
{
    // The flow view calls back through plain interfaces, so both links are cut in case it outlives
    // the screen. The pointer is null if the view was never loaded or is already gone.
    if (m_flowView) {
        m_flowView->setDataSource(nullptr);
        m_flowView->setDelegate(nullptr);
    }
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void PlacedOrderReviewingBaseViewController::loadView()
{
    // The base class goes first, because loadFlowView needs the root view and the height of the
    // navigation bar.
    JurvanNavigationBarBaseViewController::loadView();
    loadNavigationRightButton();
    loadFlowView();
}

// Empty by default, so a screen that does not override it adds no right button.
void PlacedOrderReviewingBaseViewController::loadNavigationRightButton()
{
}

void PlacedOrderReviewingBaseViewController::loadFlowView()
{
    pf::View *root = view();
    const qreal barHeight = navigationBar()->frame().height();
    // Only the top edge moves down: under a bar 64 high, a root of 568 leaves a flow that starts
    // at 64 and is 504 high.
    m_flowView = new JurvanFlowView(root->bounds().adjusted(0, barHeight, 0, 0));
    m_flowView->setBackgroundColor(root->backgroundColor());
    m_flowView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_flowView->setDataSource(this);
    m_flowView->setDelegate(this);
    root->addSubview(m_flowView);

    m_tap = new pf::TapGestureRecognizer;
    m_tap->addAction([this](pf::GestureRecognizer *) { endTextEditing(); });
    // Off until the text is being edited; cellViewShouldBeginEditing enables it and
    // cellViewShouldEndEditing disables it again, so at other times it takes no taps from the
    // rows.
    m_tap->setEnabled(false);
    m_flowView->addGestureRecognizer(m_tap);
    // Makes the flow's drag wait until the tap has failed, so one touch is not taken as both.
    m_flowView->panGestureRecognizer()->requireGestureRecognizerToFail(m_tap);
}

void PlacedOrderReviewingBaseViewController::viewWillAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillAppear(animated);
    // The keyboard is followed only between appearing and disappearing, so one raised for another
    // screen does not scroll this flow.
    m_keyboard.start();
}

void PlacedOrderReviewingBaseViewController::viewWillDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

void PlacedOrderReviewingBaseViewController::reloadView()
{
    reloadFlowView();
}

void PlacedOrderReviewingBaseViewController::reloadFlowView()
{
    // The new rows must be in m_cellViews before the flow reloads, or it would be handed the old
    // ones, which are already due for deletion.
    reloadCellViews();
    m_flowView->reload();
}

void PlacedOrderReviewingBaseViewController::reloadCellViews()
{
    // Deletion is deferred because a reload may start from an event that one of these rows is
    // still handling.
    for (pf::View *old : std::as_const(m_cellViews))
        old->deleteLater();
    m_cellViews.clear();
    m_productHeaderCellView = new OrderReviewCellView;
    m_starRatingCellView = new ProductStarRatingView;
    m_starRatingCellView->setDelegate(this);
    m_textCellView = new JurvanTextCellView(kMaxTextLength);
    m_textCellView->setDelegate(this);
    m_imagesCellView = new JurvanImagesCellView(PlacedOrderReviewPictures::kMaxCount);
    m_imagesCellView->setDelegate(this);
    // The order of this list is the order of the rows on screen. The rows start blank, so an
    // override has to fill them from kept values after each rebuild.
    m_cellViews = {m_productHeaderCellView, m_starRatingCellView, m_textCellView, m_imagesCellView};
}

void PlacedOrderReviewingBaseViewController::fillProductHeader()
{
    OrderReviewCellView *header = m_productHeaderCellView;
    header->topSeparator()->setHidden(false);
    // Without a product the line stays unfilled, and without an order the quantity is 0.
    if (m_productInfo)
        header->setProductInfo(*m_productInfo, m_order ? m_order->productAmount.value(m_productInfo->productId) : 0);
    // Measured after the product is set, so the size can take its content into account.
    UIViewFlowView::setOffsetFrame(header, QRectF(QPointF(0, 0), header->sizeThatFits(QSizeF())));
}

qint64 PlacedOrderReviewingBaseViewController::numberOfViewsInFlowView(JurvanFlowView *)
{
    return m_cellViews.size();
}

pf::View *PlacedOrderReviewingBaseViewController::flowViewViewAtIndex(JurvanFlowView *, qint64 index)
{
    // An index outside the list yields null instead of reading past its end.
    return index >= 0 && index < m_cellViews.size() ? m_cellViews.at(index) : nullptr;
}

// A short flow still scrolls a little, so a drag can end the editing.
std::optional<QSizeF> PlacedOrderReviewingBaseViewController::contentSizeOfFlowView(JurvanFlowView *flowView)
{
    // With a view 568 high, a flow 504 high and content of 300, the height becomes 504 + 44 = 548,
    // which leaves 44 to scroll.
    QSizeF size = flowView->contentSize();
    if (size.height() < view()->bounds().height())
        size.setHeight(flowView->bounds().height() + kExtraContentHeight);
    return size;
}

void PlacedOrderReviewingBaseViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    endTextEditing();
}

void PlacedOrderReviewingBaseViewController::endTextEditing()
{
    if (m_textCellView)
        m_textCellView->resignFirstResponder();
}

void PlacedOrderReviewingBaseViewController::keyboardWillShow()
{
    // The keyboard can be announced before the first reload has made a text row, and then there is
    // nothing to scroll to.
    if (!m_textCellView || !m_flowView)
        return;
    const QPointF offset(m_flowView->contentOffset().x(), m_textCellView->frame().top());
    m_flowView->setContentOffset(offset, true);
}

bool PlacedOrderReviewingBaseViewController::cellViewShouldBeginEditing(JurvanTextCellView *)
{
    // Editing is allowed in any case; the question is used only as the moment to enable the tap.
    if (m_tap)
        m_tap->setEnabled(true);
    return true;
}

bool PlacedOrderReviewingBaseViewController::cellViewShouldEndEditing(JurvanTextCellView *)
{
    if (m_tap)
        m_tap->setEnabled(false);
    return true;
}

void PlacedOrderReviewingBaseViewController::cellViewDidSelectImage(JurvanImagesCellView *, const JurvanImageSource &image,
                                                                    qint32 index)
{
    pushAlbumViewControllerWithSelectedImage(image, index);
}

void PlacedOrderReviewingBaseViewController::cellViewDidClickAddButton(JurvanImagesCellView *)
{
    // Editing ends first, so the keyboard is not left open behind the action sheet.
    endTextEditing();
    m_pictures->showActionSheetForImagePicker();
}

// Does nothing here; a screen that can show its pictures in full overrides it.
void PlacedOrderReviewingBaseViewController::pushAlbumViewControllerWithSelectedImage(const JurvanImageSource &, qint32)
{
}

void PlacedOrderReviewingBaseViewController::push(pf::ViewController *screen)
{
    // Takes over the screen: without a navigation stack to receive it, it is deleted.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(screen, true);
    else
        delete screen;
}
