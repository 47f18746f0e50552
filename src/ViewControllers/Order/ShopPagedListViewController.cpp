#include "ViewControllers/Order/ShopPagedListViewController.h"

#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Order/JurvanFormShopCell.h"
#include "ViewControllers/Order/JurvanFormShopRowCell.h"

ShopPagedListViewController::ShopPagedListViewController(const QString &title, QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Plain, parent)
{
    setTitle(title);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

ShopPagedListViewController::~ShopPagedListViewController()
{
    // Off the table after the last page, the footer is the screen's to free.
    if (m_footer && !m_footer->superview())
        delete m_footer.data();
}

void ShopPagedListViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_footer = new JVDragFooterView(QRectF(0, 0, table->bounds().width(), kFooterHeight));
    m_footer->setBackgroundColor(table->backgroundColor());
    m_footer->setDelegate(this);
    m_emptyListLabel = new EmptyListLabel(table);
}

void ShopPagedListViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    fetchShops();
}

void ShopPagedListViewController::prepareForPopover()
{
    ++m_ticket;
    JVSDUtilitiesToast::removeToastFromParentView();
    JurvanTableViewController::prepareForPopover();
}

void ShopPagedListViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    prepareForPopover();
}

// Pages.

void ShopPagedListViewController::fetchShops()
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    requestPage(QString(), true);
}

void ShopPagedListViewController::fetchMoreShops()
{
    requestPage(m_rules.paging().next(), false);
}

void ShopPagedListViewController::requestPage(const QString &offset, bool first)
{
    QPointer<ShopPagedListViewController> self(this);
    setActiveOperation(requestShops(offset, ShopListRules::kPageSize,
                                    [self, first, ticket = m_ticket](const QJsonValue &reply,
                                                                     const std::optional<pf::Error> &error) {
                                        if (self && self->m_ticket == ticket)
                                            self->pageArrived(first, reply, error);
                                    }));
}

void ShopPagedListViewController::pageArrived(bool first, const QJsonValue &reply,
                                              const std::optional<pf::Error> &error)
{
    if (first) {
        JVSDUtilitiesToast::removeToastFromParentView();
        m_emptyListLabel->listAnswered();
    } else {
        m_footer->refreshScrollViewDataSourceDidFinishedLoading(tableView());
    }
    const bool usable = first ? m_rules.firstPageAnswered(reply, error.has_value())
                              : m_rules.nextPageAnswered(reply, error.has_value());
    if (!usable) {
        showToast(FailedText);
        return;
    }
    if (m_rules.paging().isNoMore())
        tableView()->setTableFooterView(nullptr);
    pf::MainQueue::post(this, [this, first] {
        tableView()->reloadData();
        if (first)
            firstPageShown();
    });
}

void ShopPagedListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *)
{
    m_rules.paging().setFetchingMore(true);
    fetchMoreShops();
}

bool ShopPagedListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *)
{
    return !m_rules.paging().canFetchMore();
}

// Rows.

int ShopPagedListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_rules.count();
}

pf::TableViewCell *ShopPagedListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    auto *cell = JurvanFormShopRowCell::dequeueBriefRow(tableView, CellIdentifier, CardTag,
                                                        static_cast<JurvanShopCellDelegate *>(this));
    showShopInCard(cell->card(), m_rules.shopAt(indexPath.row()));
    return cell;
}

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
    return shop ? heightForOrder(*shop, tableView->bounds().width()) : 0;
}

void ShopPagedListViewController::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                           const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(QColor(Qt::white));
    if (indexPath.row() == m_rules.count() - 1)
        m_footer->setInstalled(tableView, !m_rules.paging().isNoMore(), view());
}

void ShopPagedListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (tableView()->tableFooterView() == m_footer)
        m_footer->refreshScrollViewDidScroll(scrollView);
}

void ShopPagedListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    if (tableView()->tableFooterView() == m_footer)
        m_footer->refreshScrollViewDidEndDragging(scrollView);
}

void ShopPagedListViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
