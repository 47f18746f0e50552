/*
 * Drives a paged product list whose sort is picked in a segmented bar.
 * refreshSubviewDidTriggerRefresh() decides whether a first page can be requested at once or must
 * wait for a position, which the locator's signals or a timeout then settle. Replies pass through
 * m_rules, which decides whether to accept them and supplies the products, headlines and next
 * offset that the table and header are rebuilt from. The fetch and reload steps are virtual, and
 * startFirstPage() and startNextPage() take the request as a function, so a subclass can send its
 * own request through the same handling.
 */
#include "ViewControllers/Commerce/CommercialColumnViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Commerce/CommercialColumnHeader.h"
#include "ViewControllers/Commerce/CommercialColumnLocator.h"
#include "ViewControllers/Commerce/CommercialSegmentedItem.h"
#include "ViewControllers/Commerce/TooltipCellView.h"
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

namespace {

std::unique_ptr<CommercialColumnViewController> makeCommercialColumn(const ScreenRequest &request)
{
    // Any other initializer yields no screen. A record that is not a JurvanClip becomes a null
    // pointer here, which the constructor accepts: the default title stays and the clip id is
    // empty.
    if (request.initializer != ScreenRequest::Initializer::WithClip)
        return nullptr;
    auto screen = std::make_unique<CommercialColumnViewController>(
        std::dynamic_pointer_cast<JurvanClip>(request.record));
    screen->setHidesBottomBarWhenPushed(true);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(CommercialColumnViewController, makeCommercialColumn)

constexpr float kColumnToastSeconds = 2;
constexpr int kCancelledCode = -999;

bool isCancelled(const std::optional<pf::Error> &error)
{
    return error && error->code() == kCancelledCode;
}

QList<std::shared_ptr<JurvanSegmentedItem>> commercialSegmentItems()
{
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (const CommercialColumnRules::Segment &segment : CommercialColumnRules::segments()) {
        auto item = std::make_shared<CommercialSegmentedItem>();
        item->title = QString::fromUtf8(segment.title);
        item->orderType = segment.orderType;
        // The width is measured on the item itself, so its title is set before this line.
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + segment.extraWidth;
        items.append(std::move(item));
    }
    return items;
}

} // namespace

CommercialColumnViewController::CommercialColumnViewController(const std::shared_ptr<JurvanClip> &clip,
                                                               pf::TableView::Style style, QObject *parent)
    : RefreshMoreTableViewController(style, parent), m_locator(new CommercialColumnLocator(this))
{
    setTitle(DefaultTitle);
    setHidesBottomBarWhenPushed(true);
    if (clip) {
        setTitle(clip->name);
        m_clipId = clip->clipId;
    }
    connect(m_locator, &CommercialColumnLocator::located, this, &CommercialColumnViewController::located);
    connect(m_locator, &CommercialColumnLocator::failed, this, &CommercialColumnViewController::locatingFailed);
}

CommercialColumnViewController::~CommercialColumnViewController()
{
    // The timer's callback uses this object, so it must not fire during or after destruction.
    m_locatingCountTimer.stop();
    m_requests.leave();
}

void CommercialColumnViewController::setSegmentedBarHidden(bool hidden)
{
    // Before the view is loaded only this flag changes, and loadView() and viewDidLoad() read it
    // later. Once loaded, the table frame has to be computed again because it depends on whether
    // the bar is visible.
    m_shouldSegmentedViewHidden = hidden;
    if (!isViewLoaded())
        return;
    if (m_segmentedView)
        m_segmentedView->setHidden(hidden || m_segmentedView->items().isEmpty());
    adjustTableViewFrame();
}

qint32 CommercialColumnViewController::currentOrderType() const
{
    if (!m_segmentedView)
        return 0;
    const int row = m_segmentedView->selectedIndexPath().row();
    const auto &items = m_segmentedView->items();
    // Order type 0 is the fallback when there is no bar, when the selected row is out of range or
    // when the item is of another class.
    const auto *item = row >= 0 && row < items.size() ? dynamic_cast<const CommercialSegmentedItem *>(items[row].get())
                                                      : nullptr;
    return item ? item->orderType : 0;
}

// The old prompt is hidden at once; an accepted reply rebuilds the header with whatever prompt
// then applies.
void CommercialColumnViewController::refreshList()
{
    pullTableViewToRefresh();
    if (m_header)
        m_header->hidePrompt();
}

void CommercialColumnViewController::loadView()
{
    RefreshMoreTableViewController::loadView();
    if (!m_shouldSegmentedViewHidden)
        loadSegmentedView();
}

void CommercialColumnViewController::loadSegmentedView()
{
    const qreal top = navigationBar() ? navigationBar()->frame().bottom() : 0;
    m_segmentedView = new JurvanSegmentedView(QRectF(0, top, view()->bounds().width(), kSegmentedBarHeight));
    m_segmentedView->setDelegate(this);
    m_segmentedView->setClipsContent(false);
    // The bar starts hidden and without items; viewDidLoad() fills it and decides whether it
    // shows.
    m_segmentedView->setHidden(true);
    view()->addSubview(m_segmentedView);
}

void CommercialColumnViewController::loadTableView()
{
    // The base class makes the table, which the lines below and the header need.
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_header = new CommercialColumnHeader(tableView(), this, [this] { refreshList(); }, this);
}

void CommercialColumnViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // Without a clip id there is nothing to request, so the screen stays empty and the bar stays
    // hidden.
    if (m_clipId.isEmpty())
        return;
    if (m_segmentedView) {
        m_segmentedView->setItems(commercialSegmentItems());
        m_segmentedView->setHidden(m_shouldSegmentedViewHidden || m_segmentedView->items().isEmpty());
    }
    // Runs after the bar's visibility is settled, since properFrameForTableView() leaves room only
    // for a visible bar.
    adjustTableViewFrame();
    refreshList();
    // The user is asked about location only when the sort bar is on screen, as the position serves
    // the nearest-first sort picked there.
    if (m_segmentedView && !m_segmentedView->isHidden())
        maybeUpdateLocation();
    showTooltipIfNeeded();
}

void CommercialColumnViewController::prepareForPopover()
{
    // A locating timeout still pending would otherwise start a new request after the screen has
    // left its requests.
    m_locatingCountTimer.stop();
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

QRectF CommercialColumnViewController::properFrameForTableView()
{
    // Only the top edge moves; the bottom stays at the view's. With a navigation bar of 64 points
    // and a segmented bar of 40 the table starts at 104, or at 103 when the header is just the
    // strip.
    QRectF frame = view()->bounds();
    qreal top = navigationBar() ? navigationBar()->frame().height() : 0;
    if (m_segmentedView && !m_segmentedView->isHidden())
        top += m_segmentedView->frame().height();
    frame.setTop(frame.top() + top);
    // The header's bare 1-point strip is pushed out of sight.
    const pf::View *header = tableView() ? tableView()->tableHeaderView() : nullptr;
    if (header && header->frame().height() == CommercialColumnHeader::kStripHeight)
        frame.setTop(frame.top() - CommercialColumnHeader::kStripHeight);
    return frame;
}

void CommercialColumnViewController::adjustTableViewFrame()
{
    if (tableView())
        tableView()->setFrame(properFrameForTableView());
}

void CommercialColumnViewController::refreshSubviewDidTriggerRefresh()
{
    const qint32 order = currentOrderType();
    // A position found earlier is reused, first this screen's own and then the one saved for the
    // application.
    if (m_locationString.isEmpty())
        m_locationString = JurvanAppStatus::sharedInstance().locationStr();
    // Remembers that the nearest-first list is wanted, so that located() and locatingFailed() know
    // whether to fetch.
    m_isLoadingLBSList = order == CommercialColumnRules::kNearestOrder;
    if (!m_isLoadingLBSList || !m_locationString.isEmpty()) {
        fetchDataWithOrderType(order, m_locationString);
        // A wait left from an earlier refresh must not fire and request the list a second time.
        m_locatingCountTimer.stop();
        return;
    }
    if (!m_locator->isServicesEnabled()) {
        // With location services off no position will come, so the list is requested without one
        // and didFetchData() reports the locating as failed.
        fetchDataWithOrderType(order, QString());
        return;
    }
    // A run already under way, such as one begun by maybeUpdateLocation(), is not restarted;
    // located() fetches when its position arrives.
    if (m_locator->isUpdating())
        return;
    m_locator->start();
    // The locator reports even a refused permission a turn later, so the timer is already active
    // when locatingFailed() checks it.
    m_locatingCountTimer.start(kLocatingWait, false, [this] { locatingTimedOut(); });
}

// Gives up waiting and requests the list without a position. The locator is not stopped, so a late
// fix still reaches located(), which fetches again if the nearest-first list is still wanted.
void CommercialColumnViewController::locatingTimedOut()
{
    m_locatingCountTimer.stop();
    fetchDataWithOrderType(currentOrderType(), QString());
}

void CommercialColumnViewController::maybeUpdateLocation()
{
    m_locationString = JurvanAppStatus::sharedInstance().locationStr();
    if (!m_locationString.isEmpty())
        return;
    m_locator->prepare();
}

void CommercialColumnViewController::located(const QString &locationText)
{
    // Kept for any sort, so a later switch to nearest-first can request at once; the fetch below
    // happens only if that list is wanted now.
    m_locationString = locationText;
    if (m_isLoadingLBSList)
        fetchDataWithOrderType(currentOrderType(), locationText);
    m_locatingCountTimer.stop();
}

void CommercialColumnViewController::locatingFailed()
{
    // An active timer means a refresh is still waiting for this answer. After a timeout the list
    // has already been requested without a position, so a late failure must not request it again.
    if (m_isLoadingLBSList && m_locatingCountTimer.isActive())
        fetchDataWithOrderType(currentOrderType(), QString());
    m_locatingCountTimer.stop();
}

void CommercialColumnViewController::footerViewDidTriggerMore()
{
    // An earlier next page is dropped first, so two requests for the same offset do not run side
    // by side.
    m_requests.cancelNextPage();
    fetchMoreDataWithOrderType(currentOrderType(), m_locationString);
}

void CommercialColumnViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

bool CommercialColumnViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // The footer belongs to the last product: with 20 products it shows at row 19, as long as more
    // pages remain.
    return indexPath.row() + 1 == m_rules.products().size() && !isNoMore();
}

void CommercialColumnViewController::fetchDataWithOrderType(qint32 orderType, const QString &locationString)
{
    const QString clipId = m_clipId;
    startFirstPage(
        [clipId, orderType, locationString](Completion completion) {
            return JurvanSDLibraryProductLists::getProductListWithClipId(
                clipId, QStringLiteral(""), CommercialColumnRules::kPageSize, orderType, locationString,
                std::move(completion));
        },
        orderType, locationString);
}

void CommercialColumnViewController::fetchMoreDataWithOrderType(qint32 orderType, const QString &locationString)
{
    const QString clipId = m_clipId;
    // The offset comes from the last accepted page. A refused page does not change it, so the next
    // try asks for the same page again.
    const QString offset = next();
    startNextPage([clipId, offset, orderType, locationString](Completion completion) {
        return JurvanSDLibraryProductLists::getProductListWithClipId(
            clipId, offset, CommercialColumnRules::kPageSize, orderType, locationString, std::move(completion));
    });
}

// The order type and location travel with the request, so the reply is judged by what was asked
// and not by the sort selected when it arrives. The taken callback runs last, after the table has
// been reloaded, and not at all for a cancelled or refused page.
void CommercialColumnViewController::startFirstPage(const Requests::Start &start, qint32 orderType,
                                                    const QString &locationString, PageTaken taken)
{
    // A newer first page cancels the one on its way.
    m_requests.startFirstPage(
        QString(), start,
        [this, orderType, locationString, taken = std::move(taken)](const std::optional<ProductPageReply> &page,
                                                                    const ReplyVerdict &verdict) {
            // A cancelled request ends here with no toast and no reset of the refresh view, which
            // may by now belong to a newer request.
            if (isCancelled(verdict.error()))
                return;
            // Reading *page relies on the rules refusing an empty reply.
            if (didFetchData(page, orderType, locationString) && taken)
                taken(*page);
        });
}

void CommercialColumnViewController::startNextPage(const Requests::Start &start, PageTaken taken)
{
    m_requests.startNextPage(
        start, [this, taken = std::move(taken)](const std::optional<ProductPageReply> &page, const ReplyVerdict &verdict) {
            if (isCancelled(verdict.error()))
                return;
            if (didFetchMoreData(page) && taken)
                taken(*page);
        });
}

bool CommercialColumnViewController::didFetchData(const std::optional<ProductPageReply> &page, qint32 orderType,
                                                  const QString &locationString)
{
    // Done before the reply is judged, so a failed answer also ends the refresh display and counts
    // for the tooltip.
    resetTableRefreshSubview();
    applyTooltipRule();
    if (!m_rules.acceptFirstPage(page)) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kColumnToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return false;
    }
    setNext(m_rules.next());
    // Locating counts as failed when the nearest-first list was requested without a position.
    reloadTableViewWithLocatingFailed(orderType == CommercialColumnRules::kNearestOrder && locationString.isEmpty());
    return true;
}

bool CommercialColumnViewController::didFetchMoreData(const std::optional<ProductPageReply> &page)
{
    resetTableDragFooterView();
    if (!m_rules.acceptNextPage(page)) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kColumnToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return false;
    }
    // Hands the new offset to the base class, from which fetchMoreDataWithOrderType() reads it
    // through next().
    setNext(m_rules.next());
    reloadTableViewWithLocatingFailed(false);
    return true;
}

void CommercialColumnViewController::reloadTableView()
{
    tableView()->reloadData();
}

void CommercialColumnViewController::reloadTableViewWithLocatingFailed(bool locatingFailed)
{
    reloadTableView();
    reloadTableHeaderView(locatingFailed);
}

void CommercialColumnViewController::reloadTableHeaderView(bool locatingFailed)
{
    // Giving the carousel its headlines can call focusImageViewWillReloadData(), which comes back
    // to this method. The flag breaks that loop.
    if (!m_header || m_reloadingHeader)
        return;
    m_reloadingHeader = true;
    m_header->reload(m_rules.headlines(),
                     CommercialColumnRules::promptFor(locatingFailed, UtilHelper::isNetWorkReachabled(),
                                                      m_rules.products().isEmpty()));
    m_reloadingHeader = false;
}

void CommercialColumnViewController::showTooltipIfNeeded()
{
    // The tip is shown once per key; the mark set below keeps it from returning on later visits.
    if (TooltipCellView::hasShowForKey(TooltipKey))
        return;
    // The tip hangs from the lower edge of the segmented bar if that is visible, otherwise from
    // the navigation bar, or from the top of the view when there is neither.
    const bool barShown = m_segmentedView && !m_segmentedView->isHidden();
    const qreal top = barShown ? m_segmentedView->frame().bottom()
                               : (navigationBar() ? navigationBar()->frame().bottom() : 0);
    TooltipCellView::showWithText(TooltipText, view(), QPointF(0, top));
    TooltipCellView::setHasShown(true, TooltipKey);
}

// The tip stays through the first answer and goes with the next.
void CommercialColumnViewController::applyTooltipRule()
{
    if (!m_shouldDismissTooltip) {
        m_shouldDismissTooltip = true;
        return;
    }
    TooltipCellView::dismissShared();
}

int CommercialColumnViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_rules.products().size());
}

void CommercialColumnViewController::configureCell(pf::TableViewCell *cell, const JurvanProduct &product) const
{
    auto *row = qobject_cast<CommercialTableViewCell *>(cell);
    if (!row)
        return;
    // Distances mean something only in the nearest-first sort.
    row->setDistanceHiddenValue(currentOrderType() != CommercialColumnRules::kNearestOrder);
    row->setProduct(product);
}

pf::TableViewCell *CommercialColumnViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                 const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<CommercialTableViewCell *>(table->dequeueReusableCell(CommercialTableViewCell::CellIdentifier));
    if (!cell) {
        cell = new CommercialTableViewCell;
        m_textLayouts.adopt(cell);
    }
    m_textLayouts.keepFor(m_rules.products().size());
    // The table needs a cell in any case, so a row past the end of the products gets one that is
    // not filled in.
    if (indexPath.row() < m_rules.products().size())
        configureCell(cell, *m_rules.products().at(indexPath.row()));
    return cell;
}

qreal CommercialColumnViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return CommercialTableViewCell::height();
}

void CommercialColumnViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (indexPath.row() < m_rules.products().size())
        openProduct(m_rules.products().at(indexPath.row()));
}

void CommercialColumnViewController::openProduct(const std::shared_ptr<JurvanProduct> &product)
{
    // The unique_ptr owns the page until its type is checked: a page that is not a view controller
    // is deleted on return. Ownership is released only just before the same object is wrapped for
    // the push, so it has one owner throughout. A null product opens nothing.
    std::unique_ptr<QObject> page = product ? product->controllerWithShop(nullptr) : nullptr;
    auto *screen = qobject_cast<pf::ViewController *>(page.get());
    if (!screen)
        return;
    page.release();
    FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), this, true);
}

void CommercialColumnViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *, const pf::IndexPath &)
{
    // Stopping the locator makes isUpdating() false, so the refresh below begins a fresh run with
    // its own timeout instead of returning early.
    if (currentOrderType() == CommercialColumnRules::kNearestOrder && m_locator->isUpdating())
        m_locator->stop();
    if (const auto running = activeOperation())
        running->cancel();
    // The cancelled reply returns without touching the footer or the refresh view, so both are
    // reset here before the new refresh starts.
    resetTableDragFooterView();
    resetTableRefreshSubview();
    refreshList();
}

void CommercialColumnViewController::focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *,
                                                                           const QString &itemId)
{
    const auto headline = m_rules.headlineForItemId(itemId);
    // An item id without a headline, or a headline without an article, opens nothing. The made
    // screen changes owner in the same way as in openProduct().
    if (!headline || !headline->article)
        return;
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(headline->article);
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen)
        return;
    made.release();
    FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), this, true);
}

void CommercialColumnViewController::focusImageViewWillReloadData(JurvanFocusImageView *)
{
    // Works out the prompt afresh for a carousel reload: locating counts as failed if the
    // nearest-first list is wanted, the locator is idle and no position has been stored.
    reloadTableHeaderView(m_isLoadingLBSList && !m_locator->isUpdating() && m_locationString.isNull());
}
