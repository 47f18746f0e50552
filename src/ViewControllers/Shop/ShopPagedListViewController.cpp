/*
 * Runs a paged table of shops for subclasses that supply the request. A fetch asks for the first
 * page or the one after the current cursor, and the reply goes to the list rules, which hold the
 * rows and decide whether the page is usable. A usable page leads to a table reload; a failed one
 * leads to a toast. Scrolling and footer events are handed to the paging helper, which calls back
 * for more. Leaving the screen raises a ticket number that makes replies to earlier requests
 * stale.
 */
#include "ViewControllers/Shop/ShopPagedListViewController.h"

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"

namespace {

// The reader of the list's pages.
using ShopPagedListPages = TypedPagedListRequests<&ReplyReading::unrefusedPage<JurvanShop>>;

} // namespace

// The rules are declared before the paging helper in the class, so their paging exists when it is
// passed here; that order must stay. The last callback recognises the final row: with 20 shops it
// is row 19, and with an empty list the result of -1 matches no row.
ShopPagedListViewController::ShopPagedListViewController(const QString &title, QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Plain, parent),
      m_paged({{}, [this] { fetchMoreShops(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_rules.count() - 1; }},
              m_rules.paging())
{
    setTitle(title);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

ShopPagedListViewController::~ShopPagedListViewController() = default;

void ShopPagedListViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_paged.attach(table, view());
    m_paged.loadFooter(kFooterHeight);
    m_emptyListLabel = new EmptyListLabel(table);
}

void ShopPagedListViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    fetchShops();
}

void ShopPagedListViewController::prepareForPopover()
{
    // A reply already under way carries the old ticket and will be ignored. It will then not
    // remove the busy toast either, so the toast is taken down here.
    ++m_ticket;
    JVSDUtilitiesToast::removeToastFromParentView();
    JurvanTableViewController::prepareForPopover();
}

void ShopPagedListViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    // The ticket may rise twice on one departure. Replies are compared for equality only, so the
    // size of the step does not matter.
    prepareForPopover();
}

// Pages.

void ShopPagedListViewController::fetchShops()
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    // The empty offset asks for the first page.
    requestPage(QString(), true);
}

void ShopPagedListViewController::fetchMoreShops()
{
    requestPage(m_rules.paging().next(), false);
}

void ShopPagedListViewController::requestPage(const QString &offset, bool first)
{
    // The reply may come after the controller is gone, in which case the QPointer is null. The
    // ticket is copied when the request is made: one sent with ticket 0 is dropped if the screen
    // has since moved to 1.
    QPointer<ShopPagedListViewController> self(this);
    setActiveOperation(requestShops(
        offset, ShopListRules::kPageSize,
        ShopPagedListPages::reading([self, first, ticket = m_ticket](const std::optional<ShopListRules::Page> &page) {
            if (self && self->m_ticket == ticket)
                self->pageArrived(first, page);
        })));
}

void ShopPagedListViewController::pageArrived(bool first, const std::optional<ShopListRules::Page> &page)
{
    // Busy signs are cleared before the page is judged, so a failure also ends the toast or the
    // footer's loading state.
    if (first) {
        JVSDUtilitiesToast::removeToastFromParentView();
        m_emptyListLabel->listAnswered();
    } else {
        m_paged.resetTableDragFooterView();
    }
    // The rules take in the page and report whether it could be used. An unusable one returns
    // below without a reload, so the shown rows stay.
    const bool usable = first ? m_rules.firstPageAnswered(page) : m_rules.nextPageAnswered(page);
    if (!usable) {
        showToast(FailedText);
        return;
    }
    // Without a further page the footer has nothing to load and is taken out.
    if (m_paged.isNoMore())
        m_paged.setFooterInstalled(false);
    // The reload is queued on the main queue. The hook for subclasses runs after it in the same
    // task, so it finds the table already told of the new rows.
    pf::MainQueue::post(this, [this, first] {
        tableView()->reloadData();
        if (first)
            firstPageShown();
    });
}

void ShopPagedListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_paged.refreshFooterDidTriggerRefresh(view);
}

bool ShopPagedListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

// Rows.

int ShopPagedListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_rules.count();
}

pf::TableViewCell *ShopPagedListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    // The cast picks out the card delegate from this class's several bases.
    auto *cell = JurvanFormShopRowCell::dequeueBriefRow(tableView, CellIdentifier, CardTag,
                                                        static_cast<JurvanShopCellDelegate *>(this));
    showShopInCard(cell->card(), m_rules.shopAt(indexPath.row()));
    return cell;
}

// A subclass that changes what the card shows should check heightForOrder too, because row heights
// are computed separately from the filling of the card.
void ShopPagedListViewController::showShopInCard(JurvanFormShopCell *card, const std::shared_ptr<JurvanShop> &shop)
{
    card->setForm(shop);
}

qreal ShopPagedListViewController::heightForOrder(const JurvanShop &shop, qreal width) const
{
    return JurvanFormShopCell::heightForForm(shop, width);
}

qreal ShopPagedListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                    const pf::IndexPath &indexPath)
{
    const auto shop = m_rules.shopAt(indexPath.row());
    // A row without a shop gets height 0, since heightForOrder needs a real shop to measure.
    return shop ? heightForOrder(*shop, tableView->bounds().width()) : 0;
}

void ShopPagedListViewController::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                           const pf::IndexPath &indexPath)
{
    Q_UNUSED(tableView);
    cell->setBackgroundColor(QColor(Qt::white));
    m_paged.tableViewWillDisplayCell(indexPath);
}

void ShopPagedListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void ShopPagedListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

void ShopPagedListViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
