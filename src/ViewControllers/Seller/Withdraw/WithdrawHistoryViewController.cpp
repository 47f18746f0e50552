/*
 * Loads a shop's withdrawals page by page and shows them as table rows. viewDidLoad asks for the
 * first page, and m_paged asks for later ones through the handler given in the constructor; both
 * go through fetchPage, whose reply ends in takePage. takePage alone changes m_data and the next
 * cursor, then posts a table reload. Footer and scroll events are passed on to m_paged, which
 * holds the paging state.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryViewController.h"

#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/WithdrawHistoryItem.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Seller/Withdraw/PayoutReply.h"
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryTableViewCell.h"

namespace {

// The reader of the list's pages.
using WithdrawHistoryPages = TypedPagedListRequests<&ReplyReading::carriedPage<WithdrawHistoryItem>>;

} // namespace

JV_REGISTER_VIEW_CONTROLLER(WithdrawHistoryViewController)

// The list pages downward only: its one first page goes out as the screen loads.
WithdrawHistoryViewController::WithdrawHistoryViewController(QObject *parent)
    : PaymentBaseTableViewController(parent),
      m_paged({{}, [this] { fetchMoreDataWithStatus(QString()); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_data.size() - 1; }},
              &CursorPaging::endsAtMinusOneOrNone)
{
    setTitle(Title);
}

void WithdrawHistoryViewController::loadTableView()
{
    PaymentBaseTableViewController::loadTableView();
    m_paged.attach(tableView(), view());
    m_paged.loadFooter(kFooterHeight);
}

void WithdrawHistoryViewController::viewDidLoad()
{
    PaymentBaseTableViewController::viewDidLoad();
    // Without a shop id no request is sent and the list stays empty, so initWithShopId has to come
    // before the view loads.
    if (!m_shopId.isEmpty())
        fetchDataWithStatus(QString());
}

void WithdrawHistoryViewController::fetchDataWithStatus(const QString &status)
{
    fetchPage(status, false);
}

void WithdrawHistoryViewController::fetchMoreDataWithStatus(const QString &status)
{
    fetchPage(status, true);
}

void WithdrawHistoryViewController::fetchPage(const QString &status, bool more)
{
    // Only a first load shows the busy text; a later page must leave it alone, and the reply
    // handler removes it under the same condition.
    if (!more)
        PayoutReply::showBusy(view(), FetchingText);
    // A later page starts at the cursor stored with the last page taken. A failed page does not
    // move that cursor, so the retry asks for the same page.
    const QString offset = more ? m_paged.next() : QStringLiteral("");
    QPointer<WithdrawHistoryViewController> self(this);
    setActiveOperation(JurvanSDLibrarySeller::getWithdrawListWithShopId(
        m_shopId, status, offset, kPageSize,
        WithdrawHistoryPages::reading([self, more](const std::optional<Page> &page, const ReplyVerdict &verdict) {
            // Runs before the check on self, so the busy text goes away even when the screen was
            // destroyed while the request ran.
            if (!more)
                PayoutReply::removeBusy();
            if (!self)
                return;
            // The footer is reset on success and failure alike, so that it can be pulled again
            // after a failed page.
            if (more)
                self->m_paged.resetTableDragFooterView();
            if (!self->takePage(page, verdict, more))
                PayoutReply::showOutcome(self->view(), FetchFailedText);
        })));
}

bool WithdrawHistoryViewController::takePage(const std::optional<Page> &page, const ReplyVerdict &verdict, bool more)
{
    // A refusal is not an empty page.
    if (!page) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        return false;
    }
    // Old rows are dropped only once a new first page has arrived. A later page is appended: 20
    // rows plus a page of 7 give 27, and row 26 becomes the one the constructor's last-row test
    // matches.
    if (!more)
        m_data.clear();
    m_data.append(page->records);
    m_paged.setNext(page->next);
    // The rows and the cursor are stored before the reload is posted, so the table reads the new
    // row count and footer height.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
    return true;
}

void WithdrawHistoryViewController::reloadTableView()
{
    if (tableView())
        tableView()->reloadData();
}

void WithdrawHistoryViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_paged.refreshFooterDidTriggerRefresh(view);
}

bool WithdrawHistoryViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

int WithdrawHistoryViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_data.size());
}

pf::TableViewCell *WithdrawHistoryViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                 const pf::IndexPath &indexPath)
{
    // The cast holds because cells under this identifier are created just below, as this one
    // class.
    auto *cell = static_cast<WithdrawHistoryTableViewCell *>(tableView->dequeueReusableCell(DefaultCellIdentifier));
    if (!cell)
        cell = new WithdrawHistoryTableViewCell(0, DefaultCellIdentifier);
    // Guards the list access: with 20 rows only 0 to 19 are read, and another index gets a cell
    // without a new item.
    if (indexPath.row() >= 0 && indexPath.row() < m_data.size())
        cell->setItem(m_data.at(indexPath.row()));
    return cell;
}

qreal WithdrawHistoryViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return WithdrawHistoryTableViewCell::kHeight;
}

qreal WithdrawHistoryViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return m_paged.isNoMore() ? 15 : 0.01;
}

void WithdrawHistoryViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *,
                                                             const pf::IndexPath &indexPath)
{
    m_paged.tableViewWillDisplayCell(indexPath);
}

void WithdrawHistoryViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void WithdrawHistoryViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}
