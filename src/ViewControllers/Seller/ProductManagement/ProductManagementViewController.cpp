/*
 * Runs the seller's product screen: it loads pages, keeps them in m_list and shows them in the
 * table, and sends the row and batch actions. The request callbacks change m_list first and redraw
 * from it, finding products by id because rows can move while a request is under way. The expanded
 * row is likewise kept as a product id, and batch picks live in the table's own selection. Editors
 * are opened by class name and report back through one notification, whose handler is chosen just
 * before the editor is pushed. Sorting and paging read shared fields, so these are set before a
 * refresh starts.
 */
#include "ViewControllers/Seller/ProductManagement/ProductManagementViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectView.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionRequests.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBar.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementScreens.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/SelectSegementItem.h"
#include "ViewControllers/Seller/ProductManagement/SimpleSegementItemView.h"

JV_REGISTER_VIEW_CONTROLLER(ProductManagementViewController)

namespace {

using Action = ProductBatchRules::Action;
using Outcome = ProductBatchRules::Outcome;

constexpr int kCancelledCode = -999;
constexpr qreal kHairlineSpacing = 0.1;
const QRectF kAddButtonFrame(250, 6, 60, 30);
const QColor kSeparatorColor(0xEE, 0xEE, 0xEE);
const QColor kEmptyTextColor(0x80, 0x80, 0x80);
// The empty picture takes the top 75 points and the text starts at 105, which leaves 30 points
// between them.
constexpr qreal kEmptyImageSide = 75;
constexpr qreal kEmptyTextBelowImage = 105;
// The order matters: the title at position 0 becomes segment 1, and that segment number is sent as
// the sort order.
const char *const kSortTitles[ProductManagementViewController::kSortSegmentCount] = {"按创建时间", "按销量", "按库存"};

// False when there is no error at all. The answer handlers use it to end without a message when a
// request was cancelled.
bool wasCancelled(const std::optional<pf::Error> &error)
{
    return error && error->code() == kCancelledCode;
}

} // namespace

ProductManagementViewController::ProductManagementViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent)
{
    setLeftNaviButtonType(1);
}

ProductManagementViewController::~ProductManagementViewController()
{
    // Requests and notifications are let go first, since the page callbacks and the observer hold
    // a bare this and must not run on a destroyed screen.
    m_requests.leave();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // Taken out of the view, the pop-up is the screen's own.
    if (m_productTypeSelectView && !m_productTypeSelectView->superview())
        delete m_productTypeSelectView;
}

pf::CodingPtr ProductManagementViewController::shopRecord() const
{
    return m_shop;
}

void ProductManagementViewController::setShopRecord(const pf::CodingPtr &record)
{
    // A record of another type, or null, leaves no shop: pages are then asked for with a null shop
    // id, and group products count as not payable online.
    m_shop = std::dynamic_pointer_cast<JurvanShop>(record);
}

// Building the screen.

void ProductManagementViewController::loadView()
{
    // The base class goes first because the steps after it use view() and tableView(). The
    // segments must exist before reloadSegmentedView() fills them, and that call also sets the
    // table's frame.
    RefreshMoreTableViewController::loadView();
    loadNavigationRightButton();
    loadNoProductView();
    loadSegmentedView();
    reloadSegmentedView();
    pf::TableView *table = tableView();
    table->setAllowsMultipleSelection(false);
    table->setSeparatorColor(kSeparatorColor);
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::SingleLine);
    // Puts the table under the segments and the empty-list view, which are its siblings and would
    // otherwise depend on the order in which they were added.
    view()->sendSubviewToBack(table);
    loadActionBar();
}

void ProductManagementViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    pf::TableView *table = tableView();
    table->setTableHeaderView(new pf::View(QRectF(0, 0, table->bounds().width(), kHairlineSpacing)));
    table->setTableFooterView(new pf::View(QRectF(0, 0, table->bounds().width(), kHairlineSpacing)));
    // The first page takes the same road as a later refresh, a new sort or an unpin, so
    // refreshSubviewDidTriggerRefresh() is the one place that asks for it.
    pullTableViewToRefresh();
}

void ProductManagementViewController::loadNavigationRightButton()
{
    m_addButton = new pf::Button(kAddButtonFrame);
    m_addButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("product_add")));
    m_addButton->setTitle(AddTitle);
    // The bar's button colour, so the button reads on every theme's bar (blue on the light one).
    m_addButton->setTitleColor(skinColor(SkinPalette::i));
    m_addButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_addButton);
}

void ProductManagementViewController::loadNoProductView()
{
    m_noProductView = new pf::View(view());
    m_noProductView->setBackgroundColor(Qt::transparent);
    // Stays hidden until reloadData() knows the list is empty, so the text does not flash while
    // the first page loads.
    m_noProductView->setHidden(true);
    m_noProductImage = new pf::ImageView(m_noProductView);
    m_noProductImage->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("product_shop")));
    m_noProductLabel = new pf::Label(m_noProductView);
    m_noProductLabel->setBackgroundColor(Qt::transparent);
    m_noProductLabel->setTextColor(kEmptyTextColor);
    m_noProductLabel->setFont(pf::Font::system(14));
    m_noProductLabel->setText(EmptyText);
    // The label must be measured before the container, whose size and centring are worked out from
    // it.
    m_noProductLabel->sizeToFit();
    const QSizeF label = m_noProductLabel->frame().size();
    // A label of 120 by 17 gives a container of 120 by 122, with the picture at x 22.5 and the
    // label at y 105; a label narrower than 75 leaves the picture's width in charge.
    QRectF container(0, 0, qMax(label.width(), kEmptyImageSide), label.height() + kEmptyTextBelowImage);
    container.moveCenter(view()->bounds().center());
    m_noProductView->setFrame(container);
    m_noProductImage->setFrame(QRectF((container.width() - kEmptyImageSide) / 2, 0, kEmptyImageSide, kEmptyImageSide));
    m_noProductLabel->setFrame(QRectF(QPointF((container.width() - label.width()) / 2, container.height() - label.height()),
                                      label));
}

void ProductManagementViewController::loadSegmentedView()
{
    const qreal top = navigationBar() ? navigationBar()->frame().bottom() : 0;
    m_segmentedView = new CustomizedSegementView(QRectF(0, top, view()->bounds().width(), kSegmentBarHeight), view());
    // Hidden until it has items; adjustTableViewFrame() takes the bar's height off the table only
    // while the bar shows.
    m_segmentedView->setHidden(true);
    m_segmentedView->setDelegate(this);
}

void ProductManagementViewController::reloadSegmentedView()
{
    // One segment more than the sorts, for the batch toggle: three sorts on a 320-point view give
    // four segments of 80.
    const qreal width = view()->bounds().width() / (kSortSegmentCount + 1);
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    auto batch = std::make_shared<SelectSegementItem>();
    batch->title = QStringLiteral("编辑");
    // The toggle has to come first: index 0 is read as batch mode and every higher index as a sort
    // order.
    items.append(batch);
    for (const char *title : kSortTitles) {
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = QString::fromUtf8(title);
        items.append(item);
    }
    for (const auto &item : items)
        item->width = width;
    m_segmentedView->setItems(items);
    m_segmentedView->setSelectedIndex(1);
    m_segmentedView->setHidden(items.isEmpty());
    // Must follow setHidden(), because the table's top depends on whether the segments show.
    adjustTableViewFrame();
}

void ProductManagementViewController::loadActionBar()
{
    const QRectF bounds = view()->bounds();
    m_actionBar = new ProductManagementBatchActionBar(
        QRectF(0, bounds.height() - ProductManagementBatchActionBar::kHeight, bounds.width(),
               ProductManagementBatchActionBar::kHeight),
        view());
    // Shown and hidden by setBatchMode() alone.
    m_actionBar->setHidden(true);
    m_actionBar->setDelegate(this);
}

// The batch bar is not taken off: in batch mode it covers the table's bottom.
void ProductManagementViewController::adjustTableViewFrame()
{
    QRectF frame = view()->bounds();
    // setTop() moves only the upper edge and keeps the bottom, so the table gets shorter instead
    // of sliding down.
    frame.setTop(navigationBar() ? navigationBar()->frame().bottom() : 0);
    if (m_segmentedView && !m_segmentedView->isHidden())
        frame.setTop(frame.top() + kSegmentBarHeight);
    tableView()->setFrame(frame);
}

void ProductManagementViewController::reloadData()
{
    // The empty-list view is updated here only, so a change that can empty or fill the list has to
    // end in this method and not in a reload of single rows.
    m_noProductView->setHidden(!m_list.products().isEmpty());
    tableView()->reloadData();
}

void ProductManagementViewController::prepareForPopover()
{
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void ProductManagementViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void ProductManagementViewController::push(std::unique_ptr<pf::ViewController> screen)
{
    // A null screen, which is what an unregistered class name gives, is dropped without a message;
    // otherwise ownership moves to the presenter.
    if (screen)
        FramePresenter::push(std::move(screen), this);
}

void ProductManagementViewController::popBackHere(bool animated)
{
    // Pops down to this screen whatever number of screens lies above it; outside a navigation
    // controller nothing happens.
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, animated);
}

// Loading.

ProductManagementViewController::Requests::Start ProductManagementViewController::page(const QString &offset) const
{
    // Shop, order and direction are copied now, so a request that starts later still asks for what
    // was chosen when it was built, and the returned function does not need the screen to be
    // alive.
    const QString shopId = m_shop ? m_shop->formId : QString();
    const int order = m_orderType;
    const bool descend = m_isDescendSort;
    return [shopId, order, descend, offset](Requests::Completion completion) {
        return JurvanSDLibraryProductLists::getProductListOfShop(shopId, order, descend, offset,
                                                                 ProductManagementRules::kPageSize,
                                                                 std::move(completion));
    };
}

void ProductManagementViewController::refreshSubviewDidTriggerRefresh()
{
    // A null offset asks for the first page; the callback leads to firstPageAnswered(), which
    // replaces the whole list.
    m_requests.startFirstPage(BusyText, page(QString()), [this](const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict) {
        firstPageAnswered(products, verdict);
    });
}

void ProductManagementViewController::footerViewDidTriggerMore()
{
    // The offset is the base class's next(), which followCursor() keeps equal to the list's
    // cursor.
    m_requests.startNextPage(page(next()), [this](const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict) {
        nextPageAnswered(products, verdict);
    });
}

void ProductManagementViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

// A failed refresh keeps the rows shown; an error envelope is a failure, never an empty list.
void ProductManagementViewController::firstPageAnswered(const std::optional<ProductPageReply> &products,
                                                        const ReplyVerdict &verdict)
{
    // The header and the toast are put away before any test, so a cancelled or failed refresh does
    // not leave them standing.
    resetTableRefreshSubview();
    m_requests.removeBusyToast();
    // Cancelling is tested before the page, as a cancelled request has no page either and would
    // otherwise show the failure toast.
    if (wasCancelled(verdict.error()))
        return;
    if (!m_list.acceptFirstPage(products)) {
        showToast(FailedText);
        return;
    }
    // The new first page starts with every row collapsed. The cursor is settled before the reload,
    // because the rows ask isNoMore() to decide on the drag footer.
    m_expandedProductId.clear();
    followCursor();
    reloadData();
}

void ProductManagementViewController::nextPageAnswered(const std::optional<ProductPageReply> &products,
                                                       const ReplyVerdict &verdict)
{
    resetTableDragFooterView();
    // Fails silently: rows and cursor stay as they were, so the next drag asks for the same offset
    // again. The expanded row stays open too, as it is known by id.
    if (verdict.error() || !m_list.acceptNextPage(products))
        return;
    followCursor();
    reloadData();
}

void ProductManagementViewController::followCursor()
{
    // Cleared first, because a refresh after the last page was reached can bring a list that has
    // more pages again.
    setIsNoMore(false);
    if (!m_list.isNoMore()) {
        setNext(m_list.next());
        return;
    }
    setNext(NoMoreNext);
    // Puts the thin footer back in place of the drag footer once there is nothing more to load.
    tableView()->setTableFooterView(new pf::View(QRectF(0, 0, tableView()->bounds().width(), kHairlineSpacing)));
}

bool ProductManagementViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // Only the last row brings up the footer: with 20 products that is row 19, and only while more
    // pages remain.
    return indexPath.row() + 1 == m_list.products().size() && !isNoMore();
}

// Rows.

int ProductManagementViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_list.products().size());
}

pf::TableViewCell *ProductManagementViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                  const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<ProductManagementTableViewCell *>(
        table->dequeueReusableCell(ProductManagementTableViewCell::CellIdentifier));
    if (!cell)
        cell = new ProductManagementTableViewCell;
    // value() gives a null pointer for a row outside the list instead of failing; the cell then
    // shows empty and collapsed.
    const auto product = m_list.products().value(indexPath.row());
    cell->setProduct(product);
    // A reused cell still carries the state of its former row, so the expanded look and the mark
    // are set each time from the screen's own fields.
    cell->setExpandActionBar(product && product->productId == m_expandedProductId);
    cell->setShowsSelectionMark(m_batchMode);
    cell->setDelegate(this);
    return cell;
}

qreal ProductManagementViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto product = m_list.products().value(indexPath.row());
    // Uses the same test as the cell's expanded look; if the two differed, a row would be tall
    // without actions or hide actions it has.
    return product && product->productId == m_expandedProductId ? ProductManagementTableViewCell::kExpandedHeight
                                                                 : ProductManagementTableViewCell::kHeight;
}

void ProductManagementViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                               const pf::IndexPath &indexPath)
{
    // A default QMarginsF is all zero, and both the table and the cell get it, so no inset of
    // either one shortens the separator.
    table->setSeparatorInset(QMarginsF());
    cell->setSeparatorInset(QMarginsF());
    RefreshMoreTableViewController::tableViewWillDisplayCell(table, cell, indexPath);
}

void ProductManagementViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table,
                                                                      const pf::IndexPath &indexPath)
{
    // In batch mode the row stays selected, as the table's selection is the record of what was
    // picked. Otherwise the selection is dropped at once and the tap only opens or closes the row.
    if (m_batchMode) {
        m_actionBar->setEnabled(true);
        m_segmentedView->setFirstIndexHightlighted(true);
        return;
    }
    table->deselectRowAtIndexPath(indexPath, false);
    toggleExpandedRow(indexPath);
}

void ProductManagementViewController::tableViewDidDeselectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &)
{
    if (!m_batchMode)
        return;
    // Taking off one of several picks leaves the bar usable; only when the last one goes are the
    // bar and the first segment's highlight turned off.
    const bool any = !table->indexPathsForSelectedRows().isEmpty();
    m_actionBar->setEnabled(any);
    m_segmentedView->setFirstIndexHightlighted(any);
}

// One row at a time: the tapped row and the one expanded before change in one update.
void ProductManagementViewController::toggleExpandedRow(const pf::IndexPath &indexPath)
{
    const auto product = m_list.products().value(indexPath.row());
    if (!product)
        return;
    // With row 2 open, a tap on row 5 collects 5 and 2, sorted to 2 and 5, and row 5's id becomes
    // the expanded one. A second tap on row 5 finds it as the previous row, reloads it alone and
    // clears the id.
    QList<pf::IndexPath> changed{indexPath};
    // Looked up before the id changes; -1 means that nothing is open or the open product has left
    // the list.
    const int previous = m_list.rowOfProductId(m_expandedProductId);
    if (previous >= 0 && previous != indexPath.row())
        changed.append(pf::IndexPath(0, previous));
    std::sort(changed.begin(), changed.end());
    // Set before the reload, because the height and the cell of each reloaded row are worked out
    // from this id.
    m_expandedProductId = product->productId == m_expandedProductId ? QString() : product->productId;
    pf::TableView *table = tableView();
    table->beginUpdates();
    table->reloadRows(changed, pf::TableView::RowAnimation::Automatic);
    table->endUpdates();
}

void ProductManagementViewController::collapseCell()
{
    // The row is found before the id is cleared and reloaded after, so the reload already sees it
    // as collapsed.
    const int row = m_list.rowOfProductId(m_expandedProductId);
    m_expandedProductId.clear();
    if (row >= 0)
        tableView()->reloadRows({pf::IndexPath(0, row)}, pf::TableView::RowAnimation::Automatic);
}

void ProductManagementViewController::reloadRowOfProduct(const QString &productId)
{
    // The product may be gone by now, and then there is nothing to redraw.
    const int row = m_list.rowOfProductId(productId);
    if (row >= 0)
        tableView()->reloadRows({pf::IndexPath(0, row)}, pf::TableView::RowAnimation::Automatic);
}

// Sorting and batch mode.

void ProductManagementViewController::segementViewDidSelectItemAtIndex(CustomizedSegementView *view, unsigned index)
{
    // The first segment switches batch mode and leaves the sort order and the loaded rows alone.
    if (index == 0) {
        setBatchMode(!m_batchMode);
        return;
    }
    // The direction is held by the segment's own view; a view of another type leaves the former
    // direction in force.
    if (auto *sort = qobject_cast<SimpleSegementItemView *>(view->itemViewAtIndex(index)))
        m_isDescendSort = sort->descendSort();
    m_orderType = int(index);
    // Order and direction are already set at this point, since page() reads them when the refresh
    // starts. Both loading views are reset so that the new pull begins from rest.
    resetTableDragFooterView();
    resetTableRefreshSubview();
    pullTableViewToRefresh();
}

void ProductManagementViewController::setBatchMode(bool on)
{
    pf::TableView *table = tableView();
    if (on) {
        // The open row closes before the mode changes, so no row keeps its actions while rows are
        // being picked.
        collapseCell();
        // The refresh header and the busy toast go; a page on its way still lands.
        if (isRefreshing())
            resetTableRefreshSubview();
        m_requests.removeBusyToast();
        JVSDUtilitiesToast::removeToastFromParentView();
    } else {
        // Picks are taken off while several may still be selected, before the table goes back to
        // single selection.
        for (const pf::IndexPath &path : table->indexPathsForSelectedRows())
            table->deselectRowAtIndexPath(path, false);
    }
    m_batchMode = on;
    table->setAllowsMultipleSelection(on);
    // Visible cells are changed in place, without a reload; rows that scroll in later get the mark
    // from m_batchMode when their cell is configured.
    for (const pf::IndexPath &path : table->indexPathsForVisibleRows())
        if (auto *cell = qobject_cast<ProductManagementTableViewCell *>(table->cellForRowAtIndexPath(path)))
            cell->setShowsSelectionMark(on);
    m_actionBar->setHidden(!on);
    // Nothing is picked yet, so the actions wait for the first selected row.
    if (on)
        m_actionBar->setEnabled(false);
}

void ProductManagementViewController::segementViewDidSelectAllItems(CustomizedSegementView *, bool selectAll)
{
    if (!m_batchMode)
        return;
    pf::TableView *table = tableView();
    // Covers the products loaded so far; rows from a page that lands later are not picked by this.
    for (int row = 0; row < m_list.products().size(); ++row) {
        if (selectAll)
            table->selectRowAtIndexPath(pf::IndexPath(0, row), false, pf::TableView::ScrollPosition::None);
        else
            table->deselectRowAtIndexPath(pf::IndexPath(0, row), false);
    }
    m_actionBar->setEnabled(selectAll);
}

QList<int> ProductManagementViewController::selectedRows() const
{
    // These are positions in the current list, so they have to be turned into ids before anything
    // waits for an answer.
    QList<int> rows;
    for (const pf::IndexPath &path : tableView()->indexPathsForSelectedRows())
        rows.append(path.row());
    return rows;
}

void ProductManagementViewController::actionBarDidSelectActionAtIndex(ProductManagementBatchActionBar *, unsigned index)
{
    // Checked before the cast, so that no number outside the known actions becomes an Action.
    if (index >= unsigned(ProductBatchRules::kActionCount))
        return;
    const QList<int> rows = selectedRows();
    // Tested here as well as through the bar's enabled state, because selecting all turns the bar
    // on without looking at how many rows there are.
    if (rows.isEmpty()) {
        BlockAlert::show(QString(), ProductBatchRules::NothingSelectedText, {QStringLiteral("确定"), {}}, {});
        return;
    }
    const auto action = Action(index);
    if (action != Action::Delete) {
        performBatchAction(action, rows);
        return;
    }
    // The alert can still be open when the screen is gone; the guarded pointer then reads null and
    // the answer does nothing.
    QPointer<ProductManagementViewController> self(this);
    BlockAlert::show(QString(), ProductBatchRules::deleteQuestion(int(rows.size())), {QStringLiteral("取消"), {}},
                     {{QStringLiteral("确定"), [self] {
                           // The rows are read again at the confirmation, so the deletion works on
                           // the selection of that moment and not on the one the question counted.
                           if (self)
                               self->performBatchAction(Action::Delete, self->selectedRows());
                       }}});
}

void ProductManagementViewController::performBatchAction(Action action, const QList<int> &rows)
{
    // The plan turns the row numbers into product ids, and from here on only the ids are used.
    // Just the Send outcome goes to the server; the others end with a message or open a screen.
    const ProductBatchRules::Plan plan = ProductBatchRules::plan(action, m_list.products(), rows);
    switch (plan.outcome) {
    case Outcome::AlreadyDone:
        showToast(ProductBatchRules::alreadyDoneText(action));
        return;
    case Outcome::NotEditable:
        JVSDUtilitiesAlerts::alertErrorMessage(ProductBatchRules::NotEditableText);
        return;
    case Outcome::OpenPublisher:
        push(ProductManagementScreens::columnApplication(plan.productIds));
        return;
    case Outcome::Send:
        sendBatch(action, plan);
        return;
    }
}

void ProductManagementViewController::sendBatch(Action action, const ProductBatchRules::Plan &plan)
{
    const QString progress = ProductBatchRules::progressText(action);
    // The deletion toast is given no duration, while other progress texts last the default
    // seconds; a null text means the action shows no progress. batchAnswered() removes whatever
    // toast is up.
    if (action == Action::Delete)
        JVSDUtilitiesToast::showToastInView(view(), progress, JVSDUtilitiesToast::kGravityCenter);
    else if (!progress.isNull())
        showToast(progress);
    QPointer<ProductManagementViewController> self(this);
    // Copied into the callback, as the plan is only a reference that need not last until the
    // answer.
    const QStringList taken = plan.takenIds;
    auto answered = [self, action, taken](const ReplyVerdict &verdict) {
        if (self)
            self->batchAnswered(action, taken, verdict);
    };
    ProductActionRequests::send(action, plan.productIds, ReplyVerdict::judging(answered));
}

// The list changes by the ids taken at the tap, then the table reloads from it: rows that came
// or went meanwhile cannot make the two disagree.
void ProductManagementViewController::batchAnswered(Action action, const QStringList &takenIds,
                                                    const ReplyVerdict &verdict)
{
    // Goes first, so the progress toast ends on success, failure and cancelling alike, and does
    // not cover the result text.
    JVSDUtilitiesToast::removeToastFromParentView();
    if (wasCancelled(verdict.error()))
        return;
    if (!verdict.accepted()) {
        showToast(verdict.failureText(ProductBatchRules::failedText(action)));
        return;
    }
    showToast(ProductBatchRules::succeededText(action));
    m_list.setProducts(ProductBatchRules::applied(action, takenIds, m_list.products()));
    // A full reload, because a batch can take rows away and even leave the list empty.
    reloadData();
}

// Row actions.

void ProductManagementViewController::cellEditButtonTapped(ProductManagementTableViewCell *cell)
{
    if (!cell->product())
        return;
    // The handler is set before the editor opens, so the editor's confirmation is taken as a
    // change of an existing product and not as an addition.
    observeEditor(&ProductManagementViewController::didModifyProduct);
    push(ProductManagementScreens::productEditor(cell->product(), m_shop));
    // Comes last, since it reloads the row whose cell is being read above.
    collapseCell();
}

void ProductManagementViewController::cellRecommendButtonTapped(ProductManagementTableViewCell *cell)
{
    if (cell->product())
        push(ProductManagementScreens::recommendation(cell->product()));
}

void ProductManagementViewController::cellClassifyButtonTapped(ProductManagementTableViewCell *cell)
{
    // One product is handed over as a record with a back arrow; the batch road passes joined ids
    // instead.
    if (cell->product())
        push(ProductManagementScreens::columnApplication(cell->product(), true));
}

void ProductManagementViewController::cellPinButtonTapped(ProductManagementTableViewCell *cell)
{
    const auto product = cell->product();
    if (!product)
        return;
    // The wanted state is fixed at the tap and goes with the request: pin 0 sends Pin and, once
    // accepted, moves the product as pinned, even if the product object has changed meanwhile.
    const bool pin = product->pin == 0;
    const QString productId = product->productId;
    QPointer<ProductManagementViewController> self(this);
    auto answered = [self, pin, productId](const ReplyVerdict &verdict) {
        if (!self || wasCancelled(verdict.error()))
            return;
        if (!verdict.accepted()) {
            self->showToast(pin ? QStringLiteral("置顶失败，请稍后重试") : QStringLiteral("取消置顶失败，请稍后重试"));
            return;
        }
        self->didPinProduct(productId, pin);
    };
    ProductActionRequests::send(pin ? Action::Pin : Action::Unpin, productId, ReplyVerdict::judging(answered));
}

// Pinned: to the top at once. Unpinned: to the end, then the server's order again.
void ProductManagementViewController::didPinProduct(const QString &productId, bool pinned)
{
    // Must come before the move: it reloads a row by number, which is right only while the list
    // and the table still have the same order.
    collapseCell();
    if (m_list.movePinned(productId, pinned))
        reloadData();
    // Also runs when the product was no longer in the list, since the server's order is wanted
    // either way.
    if (!pinned)
        pullTableViewToRefresh();
}

void ProductManagementViewController::cellOnSaleButtonTapped(ProductManagementTableViewCell *cell)
{
    const auto product = cell->product();
    if (!product)
        return;
    // The opposite of the current state is both what is asked for and what saleAnswered() writes
    // once it is accepted; until then the product keeps its old value.
    const bool online = !product->online;
    showToast(online ? QStringLiteral("商品正在上架...") : QStringLiteral("商品正在下架..."));
    const QString productId = product->productId;
    QPointer<ProductManagementViewController> self(this);
    auto answered = [self, productId, online](const ReplyVerdict &verdict) {
        if (self)
            self->saleAnswered(productId, online, verdict);
    };
    ProductActionRequests::send(online ? Action::PutOnSale : Action::TakeOffSale, productId,
                                ReplyVerdict::judging(answered));
}

// The row is found by its product when the answer lands: the list may have changed meanwhile.
void ProductManagementViewController::saleAnswered(const QString &productId, bool online,
                                                   const ReplyVerdict &verdict)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    if (wasCancelled(verdict.error()))
        return;
    if (!verdict.accepted()) {
        showToast(verdict.failureText(online ? QStringLiteral("商品上架失败") : QStringLiteral("商品下架失败")));
        return;
    }
    showToast(online ? QStringLiteral("商品已上架") : QStringLiteral("商品已下架"));
    if (const auto product = m_list.productWithId(productId)) {
        // Changes the product that the list holds and then redraws its row alone, which is enough
        // because neither the order nor the number of rows changes. A product that has left the
        // list is skipped.
        product->online = online;
        reloadRowOfProduct(productId);
    }
}

// Adding a product.

void ProductManagementViewController::navigationRightButtonTapped()
{
    // A second tap on the button closes the pop-up that the first one opened.
    if (m_productTypeSelectView && m_productTypeSelectView->superview() == view()) {
        removeProductTypeSelectView();
        return;
    }
    // Made at the first use and kept for later ones. It covers the view below the navigation bar:
    // with the bar ending at 64 in a 568-point view, it is 504 high.
    if (!m_productTypeSelectView) {
        const qreal top = navigationBar() ? navigationBar()->frame().bottom() : 0;
        const QRectF bounds = view()->bounds();
        m_productTypeSelectView = new CreateProductTypeSelectView(QRectF(0, top, bounds.width(), bounds.height() - top));
        m_productTypeSelectView->setDelegate(this);
    }
    view()->addSubview(m_productTypeSelectView);
}

void ProductManagementViewController::removeProductTypeSelectView()
{
    // Only takes the pop-up out of the view; the object lives on and can be added again at the
    // next tap.
    if (m_productTypeSelectView)
        m_productTypeSelectView->removeFromSuperview();
}

void ProductManagementViewController::createProductTypeSelectViewWillHide(CreateProductTypeSelectView *)
{
    removeProductTypeSelectView();
}

void ProductManagementViewController::createProductTypeSelectView(CreateProductTypeSelectView *, int index)
{
    // The pop-up goes first, so it is not still lying over the list when the seller comes back
    // from the pushed screen or the alert.
    removeProductTypeSelectView();
    if (index == CreateProductTypeSelectView::RetailProductIndex)
        createProduct();
    else if (checkOnlinePayEnabled())
        createGroupProduct();
}

bool ProductManagementViewController::checkOnlinePayEnabled()
{
    // Without a shop the answer is the same as for a shop that has online payment off.
    if (m_shop && m_shop->onlinePaymentEnabled)
        return true;
    QPointer<ProductManagementViewController> self(this);
    // The alert does not hold up the method, which answers false at once. Its button leads to the
    // payment settings, and the seller has to choose the group product again afterwards.
    BlockAlert::show(QString(), OnlinePaymentOnlyText, {QStringLiteral("知道了"), [self] {
                         if (self)
                             self->push(ProductManagementScreens::paymentSettings(self->m_shop));
                     }},
                     {});
    return false;
}

void ProductManagementViewController::createProduct()
{
    observeEditor(&ProductManagementViewController::didAddProduct);
    push(ProductManagementScreens::newProductEditor(m_shop));
}

void ProductManagementViewController::createGroupProduct()
{
    // The road starts at a product selection instead of an editor, but its result is awaited
    // through the same notification and handler as a new retail product.
    observeEditor(&ProductManagementViewController::didAddProduct);
    push(ProductManagementScreens::groupProductSelection(m_shop));
}

// One editor's road at a time; the registration stays until the screen goes.
void ProductManagementViewController::observeEditor(void (ProductManagementViewController::*handler)(const pf::Notification &))
{
    auto &center = pf::NotificationCenter::defaultCenter();
    // The former handler must go first: with both registered, one confirmation would run the
    // adding and the editing handler together.
    center.removeObserver(this, ProductEditControllerDidConfirmProductNotification);
    center.addObserver(this, ProductEditControllerDidConfirmProductNotification,
                       [this, handler](const pf::Notification &notification) { (this->*handler)(notification); });
}

namespace {

std::shared_ptr<JurvanProduct> productOf(const QVariant &value)
{
    // A missing entry gives an invalid variant, which yields a null pointer, and the cast keeps it
    // null; a record of another type becomes null too, so callers need a single check.
    return std::dynamic_pointer_cast<JurvanProduct>(value.value<pf::CodingPtr>());
}

} // namespace

void ProductManagementViewController::didAddProduct(const pf::Notification &notification)
{
    const auto product = productOf(notification.userInfo().value(QStringLiteral("product")));
    // A confirmation without a product still closes the editor but leaves the list alone.
    if (!product) {
        popBackHere(true);
        return;
    }
    // The list is updated before the screens move, so the new row is already there when this
    // screen shows again.
    m_list.insertNewProduct(product);
    reloadData();
    if (product->cliped) {
        popBackHere(true);
        return;
    }
    // Returns without animation because the column application is pushed right after; only that
    // push is seen. A product with cliped set skips this step and goes back with animation.
    popBackHere(false);
    push(ProductManagementScreens::columnApplication(product, false));
}

void ProductManagementViewController::didModifyProduct(const pf::Notification &notification)
{
    // The object carries the product as it was before the edit and the user info the saved one;
    // the old values are what replaceProduct() searches by.
    const auto old = productOf(notification.object());
    const auto saved = productOf(notification.userInfo().value(QStringLiteral("product")));
    // All three have to hold for a redraw; if either record is missing or no entry matches, the
    // rows stay and the editor still closes.
    if (old && saved && m_list.replaceProduct(*old, saved))
        reloadData();
    popBackHere(true);
}
