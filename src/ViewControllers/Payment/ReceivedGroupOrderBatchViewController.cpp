/*
 * Loads a group order's sub-orders page by page and turns them into table sections. With only an
 * id, the group order is fetched first; its arrival starts the same refresh that a given order
 * starts at once. Replies land in pageAnswered, which updates m_subOrders and the paging state,
 * then has the data source rebuilt through dataSourceDidBeginReload. Opening a sub-order and
 * confirming the group both end by telling the delegate. Each request callback holds the screen
 * through a QPointer, since a reply may outlive it.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Payment/OrderScreenRegistration.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchAmountTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewControllerDelegate.h"
#include "ViewControllers/Payment/ReceivedGroupOrderInfoTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderTexts.h"
#include "ViewControllers/Payment/ReceivedOrderDetailViewController.h"

namespace {

// The reader of the list's pages.
using GroupOrderBatchPages = TypedPagedListRequests<&OrderPageReply::fromReply>;

JV_REGISTER_ORDER_VIEW_CONTROLLER(ReceivedGroupOrderBatchViewController)

struct BatchSpacing
{
    qreal header;
    qreal footer;
};
constexpr BatchSpacing kOrderSpacing{1, 9};
constexpr BatchSpacing kTotalSpacing{1, 1};
constexpr BatchSpacing kConfirmSpacing{36, 39};

// Gives each row a section of its own, so the gaps between rows come from the section's header and
// footer heights. Two neighbouring sub-orders, for example, are 9 + 1 = 10 points apart.
std::shared_ptr<JurvanSection> batchSection(const std::shared_ptr<JurvanRow> &row, BatchSpacing spacing)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = spacing.header;
    section->footerHeight = spacing.footer;
    section->rows.append(row);
    return section;
}

std::shared_ptr<OrderTableViewRow> orderRow(const QString &cellClass, const std::shared_ptr<JurvanOrder> &order)
{
    auto row = std::make_shared<OrderTableViewRow>();
    row->setCellClass(cellClass);
    row->order = order;
    return row;
}

} // namespace

ReceivedGroupOrderBatchViewController::ReceivedGroupOrderBatchViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(TitleText);
    // Makes this screen the one that fills the data source: a reload comes back to
    // dataSourceDidBeginReload.
    m_dataSource.setDelegate(this);
}

ReceivedGroupOrderBatchViewController::~ReceivedGroupOrderBatchViewController()
{
    // The observer added in openSubOrder captures a bare this, so it must not outlive the screen.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ReceivedGroupOrderBatchViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // Moves the top edge up by one point while the bottom stays, which is as much as the first
    // section's header is high.
    tableView()->setFrame(tableView()->frame().adjusted(0, -1, 0, 0));
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    // A given order wins over an id. With neither, nothing is requested here.
    if (m_order)
        pullTableViewToRefresh();
    else if (!m_orderId.isEmpty())
        fetchGroupOrder();
}

bool ReceivedGroupOrderBatchViewController::hasGroupOrderId() const
{
    return m_order && !m_order->orderId.isEmpty();
}

bool ReceivedGroupOrderBatchViewController::isComplete() const
{
    // Depends on the paging state that pageAnswered updates through setNext, so it is meaningful
    // only after a page has been taken in.
    return isNoMore();
}

void ReceivedGroupOrderBatchViewController::fetchGroupOrder()
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<ReceivedGroupOrderBatchViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::getOrderWithOrderId(
        m_orderId, ReplyReading::handing(&ReplyReading::acceptedRecord<JurvanOrder>,
                                         [self](const std::shared_ptr<JurvanOrder> &order, const ReplyVerdict &verdict) {
                                             // The toast is taken down before the check on self,
                                             // so it goes away even when the screen has been
                                             // destroyed meanwhile.
                                             JVSDUtilitiesToast::removeToastFromParentView();
                                             if (self)
                                                 self->groupOrderAnswered(order, verdict);
                                         })));
}

void ReceivedGroupOrderBatchViewController::groupOrderAnswered(const std::shared_ptr<JurvanOrder> &order,
                                                               const ReplyVerdict &verdict)
{
    resetTableRefreshSubview();
    if (!order) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        JVSDUtilitiesToast::showToastInView(view(), verdict.failureText(FetchFailedText),
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The order must be in place before the refresh starts, because requestPage refuses to ask for
    // sub-orders without its id.
    m_order = order;
    m_orderId.clear();
    pullTableViewToRefresh();
}

void ReceivedGroupOrderBatchViewController::refreshSubviewDidTriggerRefresh()
{
    requestPage(true);
}

void ReceivedGroupOrderBatchViewController::footerViewDidTriggerMore()
{
    requestPage(false);
}

void ReceivedGroupOrderBatchViewController::footerViewDidCancelMore()
{
    if (m_moreOperation)
        m_moreOperation->cancel();
    // Dropping the operation means a second cancel finds nothing to do.
    m_moreOperation.reset();
}

void ReceivedGroupOrderBatchViewController::requestPage(bool first)
{
    if (!hasGroupOrderId()) {
        JVSDUtilitiesToast::showToastInView(view(), NoOrderText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        // No request goes out, so no reply will end the refresh or loading indicator; it has to be
        // reset here.
        first ? resetTableRefreshSubview() : resetTableDragFooterView();
        return;
    }
    if (first)
        JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<ReceivedGroupOrderBatchViewController> self(this);
    // Taken when the request is sent and compared when the reply comes, which shows whether the
    // list was restarted in between.
    const int generation = pagingGeneration();
    auto operation = JurvanSDLibraryOrders::getGroupOrders(
        m_order->orderId, m_groupSegmentedStatus, first ? QStringLiteral("") : next(), 0,
        GroupOrderBatchPages::reading([self, first, generation](const OrderPageReply &page, const ReplyVerdict &verdict) {
            if (first)
                JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->pageAnswered(first, generation, page, verdict);
        }));
    setActiveOperation(operation);
    // Only a request for a further page is remembered, so cancelling the footer never cancels a
    // refresh through this pointer.
    if (!first)
        m_moreOperation = operation;
}

void ReceivedGroupOrderBatchViewController::pageAnswered(bool first, int generation, const OrderPageReply &page,
                                                         const ReplyVerdict &verdict)
{
    if (!first) {
        m_moreOperation.reset();
        // A further page that belongs to an earlier run of the list is dropped without touching
        // the footer or the orders; appended, it would mix old entries into the new list.
        if (!isPagingGenerationCurrent(generation))
            return;
    }
    first ? resetTableRefreshSubview() : resetTableDragFooterView();
    // On failure the loaded orders and the position for the next page stay as they were, so the
    // same page can be asked for again.
    if (!page.succeeded) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        JVSDUtilitiesToast::showToastInView(view(), verdict.failureText(FetchFailedText),
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // A first page replaces the list and a further one extends it: with 20 orders loaded, a
    // further page of 5 makes 25.
    if (first)
        m_subOrders = page.orders;
    else
        m_subOrders += page.orders;
    // Must precede the rebuild, which reads isComplete to decide whether the total and the confirm
    // button belong in the table.
    setNext(page.next);
    reloadTableSoon();
}

void ReceivedGroupOrderBatchViewController::reloadTableSoon()
{
    // The data source is rebuilt before the table reloads, because the table takes its counts,
    // cells and heights from it.
    pf::MainQueue::post(this, [this] {
        m_dataSource.reloadDataSource();
        tableView()->reloadData();
    });
}

// Adds the sections from top to bottom, stopping early when later ones do not apply. With 3
// sub-orders, all pages loaded and a confirmable group, section 0 is the summary, 1 to 3 the
// sub-orders, 4 the total and 5 the button. shouldDisplayDragFooterViewAtIndexPath relies on this
// order.
void ReceivedGroupOrderBatchViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    auto summary = orderRow(ReceivedGroupOrderInfoTableViewCell::ClassName, m_order);
    summary->detailText = m_groupSegmentedTitle;
    // Measured from the row itself, so the order and the detail text have to be set first.
    summary->height = ReceivedGroupOrderInfoTableViewCell::heightForRow(summary);
    dataSource->addSectionDataSource(batchSection(summary, kOrderSpacing));
    if (!m_order || m_subOrders.isEmpty())
        return;

    for (const std::shared_ptr<JurvanOrder> &subOrder : m_subOrders) {
        auto row = orderRow(ReceivedGroupOrderBatchTableViewCell::ClassName, subOrder);
        row->height = ReceivedGroupOrderBatchTableViewCell::heightForOrder(subOrder);
        // The callback shares ownership of its sub-order, so it still opens the right one after a
        // refresh has replaced m_subOrders.
        row->callback = [this, subOrder](const pf::IndexPath &) { openSubOrder(subOrder); };
        dataSource->addSectionDataSource(batchSection(row, kOrderSpacing));
    }
    // Until the last page is in, a total would leave out orders and the group could be confirmed
    // before the seller has the full list.
    if (!isComplete())
        return;

    auto total = std::make_shared<JurvanRow>();
    total->setCellClass(ReceivedGroupOrderBatchAmountTableViewCell::ClassName);
    total->text = ReceivedGroupOrderTexts::batchTotalText(ReceivedGroupOrderTexts::batchTotal(*m_order, m_subOrders));
    total->height = ReceivedGroupOrderBatchAmountTableViewCell::height();
    dataSource->addSectionDataSource(batchSection(total, kTotalSpacing));
    if (!m_order->isConfirmable())
        return;

    auto confirm = std::make_shared<JurvanRow>();
    confirm->setCellClass(ReceivedGroupOrderBatchConfirmTableViewCell::ClassName);
    confirm->height = ReceivedGroupOrderBatchConfirmTableViewCell::height();
    dataSource->addSectionDataSource(batchSection(confirm, kConfirmSpacing));
}

// The footer goes under the last sub-order (section 0 is the summary).
bool ReceivedGroupOrderBatchViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // Since the summary takes section 0, the last of n sub-orders is section n, not n - 1.
    return !m_subOrders.isEmpty() && indexPath.section() == m_subOrders.size();
}

void ReceivedGroupOrderBatchViewController::openSubOrder(const std::shared_ptr<JurvanOrder> &subOrder)
{
    if (!navigationController())
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // Removing any earlier registration first keeps it to one observer, however many sub-orders
    // are opened in turn; otherwise one notification would run subOrderProcessed several times.
    center.removeObserver(this, ReceivedOrderDetailViewController::OrderDidProcessNotification);
    center.addObserver(this, ReceivedOrderDetailViewController::OrderDidProcessNotification,
                       [this](const pf::Notification &) { subOrderProcessed(); });
    auto *detail = new ReceivedOrderDetailViewController;
    detail->setOrder(subOrder);
    navigationController()->pushViewController(detail, true);
}

void ReceivedGroupOrderBatchViewController::subOrderProcessed()
{
    // Each opening reacts to one notification at most: the next openSubOrder registers again. The
    // list is then refreshed, the detail screen popped and the delegate told.
    pf::NotificationCenter::defaultCenter().removeObserver(this, ReceivedOrderDetailViewController::OrderDidProcessNotification);
    pullTableViewToRefresh();
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
    tellDelegate();
}

void ReceivedGroupOrderBatchViewController::tellDelegate()
{
    // m_delegate is a weak QObject pointer, so both a destroyed object and one without the
    // interface give null here and nobody is told.
    if (auto *delegate = dynamic_cast<ReceivedGroupOrderBatchViewControllerDelegate *>(m_delegate.data()))
        delegate->receivedGroupOrderBatchViewControllerDidProcessSomeOrders(this);
}

void ReceivedGroupOrderBatchViewController::receivedGroupOrderBatchTableViewCellDidClickPhone(
    ReceivedGroupOrderBatchTableViewCell *cell)
{
    const QString phone = cell->order() ? JurvanAPIUtil::stringOrNilOfData(cell->order()->buyerPhone()) : QString();
    // No sheet may come back for the phone given, and then nothing is shown.
    if (pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, {}))
        sheet->showInView(view());
}

void ReceivedGroupOrderBatchViewController::receivedGroupOrderBatchConfirmTableViewCellDidClickButton(
    ReceivedGroupOrderBatchConfirmTableViewCell *cell)
{
    // Running stops a second tap from sending the confirmation twice; Done stops one after it has
    // succeeded, while the screen is still closing.
    if (m_confirmation != Confirmation::Idle)
        return;
    if (!hasGroupOrderId()) {
        JVSDUtilitiesToast::showToastInView(view(), NoOrderText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // Set only after the id check, so a tap refused for lack of an id leaves the state Idle and
    // can be repeated.
    m_confirmation = Confirmation::Running;
    // Remembered weakly, because the cell that owns the button may be gone by the time the reply
    // arrives.
    m_confirmButton = cell->button();
    m_confirmButton->setEnabled(false);
    JVSDUtilitiesToast::showToastInView(view(), ConfirmingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<ReceivedGroupOrderBatchViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::confirmOrderWithOrderId(
        m_order->orderId, [self](const ReplyVerdict &verdict) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->confirmAnswered(verdict);
        }));
}

void ReceivedGroupOrderBatchViewController::confirmAnswered(const ReplyVerdict &verdict)
{
    if (!verdict.accepted()) {
        // Back to Idle together with the button, so the seller can try again; enabling the button
        // alone would leave its taps ignored.
        m_confirmation = Confirmation::Idle;
        if (m_confirmButton)
            m_confirmButton->setEnabled(true);
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        JVSDUtilitiesToast::showToastInView(view(), verdict.failureText(ConfirmFailedText),
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // Done is final for this screen: no code path returns it to Idle.
    m_confirmation = Confirmation::Done;
    tellDelegate();
    // popViewController removes whichever screen is on top, so it is called only if that is this
    // one.
    if (pf::NavigationController *stack = navigationController(); stack && stack->topViewController() == this)
        stack->popViewController(true);
}

// This and the table methods below answer straight from m_dataSource, so a rebuilt data source
// must be followed by reloadData, as in reloadTableSoon, or the table works with outdated counts.
int ReceivedGroupOrderBatchViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return m_dataSource.numberOfSections();
}

int ReceivedGroupOrderBatchViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return m_dataSource.numberOfRowsInSection(section);
}

pf::TableViewCell *ReceivedGroupOrderBatchViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                        const pf::IndexPath &indexPath)
{
    return m_dataSource.tableViewCellForRowAtIndexPath(tableView, indexPath);
}

qreal ReceivedGroupOrderBatchViewController::tableViewHeightForRowAtIndexPath(pf::TableView *,
                                                                             const pf::IndexPath &indexPath)
{
    return m_dataSource.heightForRowAtIndexPath(indexPath);
}

qreal ReceivedGroupOrderBatchViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return m_dataSource.heightForHeaderInSection(section);
}

qreal ReceivedGroupOrderBatchViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return m_dataSource.heightForFooterInSection(section);
}

void ReceivedGroupOrderBatchViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                             const pf::IndexPath &indexPath)
{
    // The sub-order rows carry the callback set in dataSourceDidBeginReload; the summary, total
    // and confirm rows are given none.
    m_dataSource.tableViewDidSelectRowAtIndexPath(tableView, indexPath);
}
