/*
 * Lists the products of one order and pages their reviews in behind the rows. The refresh and
 * footer hooks of the base lead to fetchDataWithOrderId and fetchMoreDataWithOrderId, which hand
 * the work to m_reviews; the callback given to it in the constructor redraws the table. The order
 * has to be set before viewDidLoad, because the product list is taken from it there and nowhere
 * else.
 */
#include "ViewControllers/OrderReview/OrderReviewManagementBaseViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Platform/UI/TableView.h"

namespace {

constexpr qreal kOrderReviewTableLift = 2;
constexpr qreal kOrderReviewHeaderHeight = 1;

} // namespace

OrderReviewManagementBaseViewController::OrderReviewManagementBaseViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent),
      m_reviews(this, &JurvanSDLibraryProducts::getReviewsOfOrder, [this] { reloadTableView(); })
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

OrderReviewManagementBaseViewController::~OrderReviewManagementBaseViewController()
{
    m_reviews.leave();
}

qint32 OrderReviewManagementBaseViewController::amountOf(const ProductInfo &productInfo) const
{
    // A product the order does not list counts as 0, and so does every product while no order is
    // set.
    return m_order ? m_order->productAmount.value(productInfo.productId) : 0;
}

void OrderReviewManagementBaseViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    pf::TableView *table = tableView();
    auto *header = new pf::View(QRectF(0, 0, table->bounds().width(), kOrderReviewHeaderHeight));
    header->setBackgroundColor(Qt::transparent);
    table->setTableHeaderView(header);
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    // Only the top edge moves, so the table grows instead of shifting: a top of 64 becomes 62 and
    // the bottom stays where it was.
    table->setFrame(table->frame().adjusted(0, -kOrderReviewTableLift, 0, 0));
}

void OrderReviewManagementBaseViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    if (!m_order)
        return;
    // The rows are drawn from the order itself before any review is asked for, so the products
    // show even if the first page fails.
    m_data = m_order->amountedProductInfos();
    reloadTableView();
    pullTableViewToRefresh();
}

void OrderReviewManagementBaseViewController::prepareForPopover()
{
    m_reviews.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void OrderReviewManagementBaseViewController::refreshSubviewDidTriggerRefresh()
{
    if (m_order)
        fetchDataWithOrderId(m_order->orderId);
}

void OrderReviewManagementBaseViewController::footerViewDidTriggerMore()
{
    // The offset comes from the paging rules, so a further page continues from what they have
    // recorded so far.
    if (m_order)
        fetchMoreDataWithOrderId(m_order->orderId, reviews().nextOffset());
}

void OrderReviewManagementBaseViewController::footerViewDidCancelMore()
{
    m_reviews.cancelNextPage();
}

bool OrderReviewManagementBaseViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    return OrderReviewListRules::offersFooterAt(indexPath.section(), tableView()->numberOfSections());
}

void OrderReviewManagementBaseViewController::fetchDataWithOrderId(const QString &orderId)
{
    m_reviews.fetchFirstPage(orderId);
}

void OrderReviewManagementBaseViewController::fetchMoreDataWithOrderId(const QString &orderId, const QString &next)
{
    m_reviews.fetchNextPage(orderId, next);
}

void OrderReviewManagementBaseViewController::reloadTableView()
{
    tableView()->reloadData();
}

qreal OrderReviewManagementBaseViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal OrderReviewManagementBaseViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}
