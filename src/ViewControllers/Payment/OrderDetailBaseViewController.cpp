/*
 * Fetches one order and shows it as a table above an action bar. A reply goes from
 * fetchOrderWithId to didFetchOrderData, and an accepted order goes on to orderDidArrive, which
 * stores it and posts a reload of the bar and then the table. Sections are built on first read and
 * again on each reloadTableView, so the table callbacks work on the list built last.
 * Pull-to-refresh is handled by m_refresh, which calls back into fetchShownOrder.
 */
#include "ViewControllers/Payment/OrderDetailBaseViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"

OrderDetailBaseViewController::OrderDetailBaseViewController(QObject *parent) : PaymentBaseTableViewController(parent)
{
    setTitle(TitleText);
    m_dataSource.setDelegate(this);
}

OrderDetailBaseViewController::~OrderDetailBaseViewController() = default;

void OrderDetailBaseViewController::loadView()
{
    PaymentBaseTableViewController::loadView();
    loadBottomBar();
}

void OrderDetailBaseViewController::loadBottomBar()
{
    const QRectF area = view()->bounds();
    // Placed flush with the foot: in a view 568 high the bar starts at 523. The flexible top
    // margin keeps it there when the view's height changes.
    m_bottomBar = new OrderBottomBar(QRectF(0, area.height() - kBottomBarHeight, area.width(), kBottomBarHeight));
    m_bottomBar->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    // Hidden until a subclass has an order's actions to show, so the table takes the full height
    // at first.
    m_bottomBar->setHidden(true);
    view()->addSubview(m_bottomBar);
}

void OrderDetailBaseViewController::loadTableView()
{
    PaymentBaseTableViewController::loadTableView();
    // The base call has to come first, because the refresh helper is attached to the table it
    // creates.
    m_refresh.attachScrollView(tableView());
    m_refresh.loadHeader();
}

JurvanTableViewDataSource &OrderDetailBaseViewController::dataSource()
{
    if (!m_dataSourceBuilt) {
        // Set before the build: reloadDataSource is virtual, and an override that appends its
        // sections through dataSource() would otherwise come back in here and recurse without end.
        m_dataSourceBuilt = true;
        reloadDataSource();
    }
    return m_dataSource;
}

std::shared_ptr<JurvanSection> OrderDetailBaseViewController::sectionDataSourceForSection(qint64 section)
{
    return dataSource().sectionDataSourceForSection(section);
}

std::shared_ptr<JurvanRow> OrderDetailBaseViewController::rowDataSourceForIndexPath(const pf::IndexPath &indexPath)
{
    return dataSource().rowDataSourceForIndexPath(indexPath);
}

void OrderDetailBaseViewController::reloadDataSource()
{
    // Also set here, so that a reload made before the first read is not followed by a second build
    // on that read.
    m_dataSourceBuilt = true;
    m_dataSource.reloadDataSource();
}

void OrderDetailBaseViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *)
{
}

void OrderDetailBaseViewController::reloadBottomBar()
{
    // The table's height depends on whether the bar is hidden, so an override must settle the
    // visibility before it calls this.
    adjustTableViewFrame();
}

void OrderDetailBaseViewController::reloadTableView()
{
    // The sections are rebuilt before the table reloads, since the table asks them for its counts,
    // heights and cells. Without a table only the sections are renewed.
    reloadDataSource();
    if (tableView())
        tableView()->reloadData();
}

void OrderDetailBaseViewController::adjustTableViewFrame()
{
    if (!tableView())
        return;
    // setTop and setBottom move one edge and leave the other, so the height shrinks. With bounds
    // 568 high, a navigation bar of 64 and the action bar shown, the table runs from 64 to 523;
    // with the bar hidden it runs to 568.
    QRectF frame = view()->bounds();
    frame.setTop(navigationBar()->frame().height());
    if (m_bottomBar && !m_bottomBar->isHidden())
        frame.setBottom(frame.bottom() - m_bottomBar->frame().height());
    tableView()->setFrame(frame);
}

void OrderDetailBaseViewController::fetchOrderWithId(const QString &orderId, bool toastHidden)
{
    if (!toastHidden)
        JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The reply can come after the page is gone; the guarded pointer is then null and the order is
    // dropped.
    QPointer<OrderDetailBaseViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::getOrderWithOrderId(
        orderId, ReplyReading::handing(&ReplyReading::acceptedRecord<JurvanOrder>,
                                       [self, toastHidden](const std::shared_ptr<JurvanOrder> &order,
                                                           const ReplyVerdict &verdict) {
                                           // The toast is removed before the page is tested, so it
                                           // does not stay on screen when the page has gone in the
                                           // meantime.
                                           if (!toastHidden)
                                               JVSDUtilitiesToast::removeToastFromParentView();
                                           if (!self)
                                               return;
                                           // Done before the result is looked at, so the refresh
                                           // header returns to rest after a failure as well as
                                           // after a success.
                                           self->resetTableRefreshSubview();
                                           self->didFetchOrderData(order, verdict);
                                       })));
}

void OrderDetailBaseViewController::didFetchOrderData(const std::shared_ptr<JurvanOrder> &order,
                                                      const ReplyVerdict &verdict)
{
    // A null order means failure: m_order and m_orderId stay untouched, so the old content remains
    // and the next refresh asks for the same id.
    if (order) {
        orderDidArrive(order);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), verdict.failureText(FetchFailedText),
                                        JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void OrderDetailBaseViewController::orderDidArrive(const std::shared_ptr<JurvanOrder> &order)
{
    m_order = order;
    // clear() makes the id null, which is what fetchShownOrder tests before it falls back to the
    // stored order's own id.
    m_orderId.clear();
    pf::MainQueue::post(this, [this] {
        // The bar goes first because it fixes the table's frame; the rows are then loaded into the
        // final size.
        reloadBottomBar();
        reloadTableView();
    });
}

void OrderDetailBaseViewController::pullTableViewToRefresh()
{
    if (m_refresh.header())
        m_refresh.pullTableViewToRefresh();
}

void OrderDetailBaseViewController::resetTableRefreshSubview()
{
    m_refresh.resetTableRefreshSubview();
}

void OrderDetailBaseViewController::fetchShownOrder()
{
    // A set id wins over the stored order, so a page opened by id asks for that id until a fetch
    // succeeds. The test is isNull, so an empty but non-null id also counts as set.
    const QString id = !m_orderId.isNull() ? m_orderId : m_order ? m_order->orderId : QStringLiteral("");
    fetchOrderWithId(id, false);
}

void OrderDetailBaseViewController::cellDidClickAccessoryButton(OrderCommonTableViewCell *)
{
}

int OrderDetailBaseViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // Like the other section and row callbacks, this reads through dataSource() and not
    // m_dataSource, so whichever the table calls first builds the sections.
    return dataSource().numberOfSections();
}

int OrderDetailBaseViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return dataSource().numberOfRowsInSection(section);
}

pf::TableViewCell *OrderDetailBaseViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                 const pf::IndexPath &indexPath)
{
    pf::TableViewCell *cell = dataSource().tableViewCellForRowAtIndexPath(tableView, indexPath);
    const std::shared_ptr<JurvanRow> row = rowDataSourceForIndexPath(indexPath);
    if (auto *separated = dynamic_cast<JurvanSeparatorTableViewCell *>(cell); separated && row)
        separated->separator()->setHidden(row->separatorHidden);
    return cell;
}

qreal OrderDetailBaseViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return dataSource().heightForRowAtIndexPath(indexPath);
}

qreal OrderDetailBaseViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().heightForHeaderInSection(section);
}

qreal OrderDetailBaseViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return dataSource().heightForFooterInSection(section);
}

pf::View *OrderDetailBaseViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().viewForHeaderInSection(section);
}

pf::View *OrderDetailBaseViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return dataSource().viewForFooterInSection(section);
}

void OrderDetailBaseViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // m_refresh follows the drag through this call and the one at its end, so an override should
    // call the base.
    m_refresh.scrollViewDidScroll(scrollView);
}

void OrderDetailBaseViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_refresh.scrollViewDidEndDragging(scrollView);
}
