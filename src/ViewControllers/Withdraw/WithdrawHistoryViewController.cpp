/*
 * Shows a shop's withdrawals as a table that grows page by page. Loading the view asks for the
 * first page, and the drag footer asks for each further one; both go through fetchPage, whose
 * reply takePage adds to m_data. m_paging keeps the cursor between replies and decides whether the
 * footer is installed and whether another page may be asked for.
 */
#include "ViewControllers/Withdraw/WithdrawHistoryViewController.h"

#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/WithdrawHistoryItem.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Withdraw/PayoutReply.h"
#include "ViewControllers/Withdraw/WithdrawHistoryTableViewCell.h"

#include <QJsonArray>

JV_REGISTER_VIEW_CONTROLLER(WithdrawHistoryViewController)

WithdrawHistoryViewController::WithdrawHistoryViewController(QObject *parent) : PaymentBaseTableViewController(parent)
{
    setTitle(Title);
}

void WithdrawHistoryViewController::loadTableView()
{
    PaymentBaseTableViewController::loadTableView();
    // The base class must have made the table by now, since the footer takes its width and colour
    // from it.
    m_tableFooterView = new JVDragFooterView(QRectF(0, 0, tableView()->bounds().width(), kFooterHeight), view());
    m_tableFooterView->setBackgroundColor(tableView()->backgroundColor());
    m_tableFooterView->setDelegate(this);
    m_tableFooterView->setHidden(true);
}

void WithdrawHistoryViewController::viewDidLoad()
{
    PaymentBaseTableViewController::viewDidLoad();
    // The shop id has to be set before the view loads; without it nothing is requested and the
    // list stays empty.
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
    if (!more)
        PayoutReply::showBusy(view(), FetchingText);
    const QString offset = more ? m_paging.next() : QStringLiteral("");
    // The reply can outlive the screen, so it holds a guarded pointer and checks it before
    // touching a member.
    QPointer<WithdrawHistoryViewController> self(this);
    setActiveOperation(JurvanSDLibrarySeller::getWithdrawListWithShopId(
        m_shopId, status, offset, kPageSize, ReplyVerdict::judging([self, more](const ReplyVerdict &page) {
            // Mirrors the condition that showed the toast, and runs even if the screen is gone.
            if (!more)
                PayoutReply::removeBusy();
            if (!self)
                return;
            if (more) {
                // The fetching mark is cleared before the page is judged, so a refused page does
                // not leave the footer loading.
                self->m_paging.setFetchingMore(false);
                if (self->m_tableFooterView)
                    self->m_tableFooterView->refreshScrollViewDataSourceDidFinishedLoading(self->tableView());
            }
            if (!self->takePage(page, more))
                PayoutReply::showOutcome(self->view(), FetchFailedText);
        })));
}

bool WithdrawHistoryViewController::takePage(const ReplyVerdict &page, bool more)
{
    // A refusal is not an empty page.
    if (!page.carriesRecord()) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(page.reply(), page.error()));
        return false;
    }
    const QJsonValue &reply = page.reply();
    // Old rows go only once a first page is accepted; a refusal has returned above and leaves rows
    // and cursor as they were.
    if (!more)
        m_data.clear();
    const QJsonValue items = reply[QStringLiteral("items")];
    for (const QJsonValue &element : items.toArray())
        if (element.isObject())
            m_data.append(WithdrawHistoryItem::fromDictionary(element));
    m_paging.takeCursorOf(reply);
    if (m_paging.isNoMore())
        installFooter(false);
    // The reload runs later from the main queue, so for a moment the table can still show the old
    // row count.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
    return true;
}

void WithdrawHistoryViewController::installFooter(bool installed)
{
    if (m_tableFooterView && tableView())
        m_tableFooterView->setInstalled(tableView(), installed, view());
}

void WithdrawHistoryViewController::reloadTableView()
{
    if (tableView())
        tableView()->reloadData();
}

void WithdrawHistoryViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *)
{
    m_paging.setFetchingMore(true);
    // Passes the same status as the first fetch, so the cursor continues the same list.
    fetchMoreDataWithStatus(QString());
}

bool WithdrawHistoryViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *)
{
    // Answers loading whenever m_paging refuses a further page, which keeps the footer from asking
    // for it.
    return !m_paging.canFetchMore();
}

int WithdrawHistoryViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_data.size());
}

pf::TableViewCell *WithdrawHistoryViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                 const pf::IndexPath &indexPath)
{
    auto *cell = static_cast<WithdrawHistoryTableViewCell *>(tableView->dequeueReusableCell(DefaultCellIdentifier));
    if (!cell)
        cell = new WithdrawHistoryTableViewCell(0, DefaultCellIdentifier);
    // The table may ask for a row that m_data no longer has between a clear and the posted reload;
    // the cell then gets no new item.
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
    return m_paging.isNoMore() ? 15 : 0.01;
}

void WithdrawHistoryViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *,
                                                             const pf::IndexPath &indexPath)
{
    // The last row coming into view decides on the footer: with 20 rows loaded, row 19 installs it
    // if more pages remain.
    if (indexPath.row() == m_data.size() - 1)
        installFooter(!m_paging.isNoMore());
}

void WithdrawHistoryViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // Scrolling is passed on only while the table has a footer view, so without one a drag starts
    // no fetch.
    if (m_tableFooterView && tableView() && tableView()->tableFooterView())
        m_tableFooterView->refreshScrollViewDidScroll(scrollView);
}

void WithdrawHistoryViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    if (m_tableFooterView && tableView() && tableView()->tableFooterView())
        m_tableFooterView->refreshScrollViewDidEndDragging(scrollView);
}
