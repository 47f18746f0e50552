#include "ViewControllers/OrderReview/OrderReviewManagementBaseViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"

namespace {

constexpr qreal kOrderReviewTableLift = 2;
constexpr qreal kOrderReviewHeaderHeight = 1;

} // namespace

OrderReviewManagementBaseViewController::OrderReviewManagementBaseViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

OrderReviewManagementBaseViewController::~OrderReviewManagementBaseViewController()
{
    m_requests.leave();
}

qint32 OrderReviewManagementBaseViewController::amountOf(const ProductInfo &productInfo) const
{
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
    table->setFrame(table->frame().adjusted(0, -kOrderReviewTableLift, 0, 0));
}

void OrderReviewManagementBaseViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    if (!m_order)
        return;
    m_data = m_order->amountedProductInfos();
    reloadTableView();
    pullTableViewToRefresh();
}

void OrderReviewManagementBaseViewController::prepareForPopover()
{
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void OrderReviewManagementBaseViewController::refreshSubviewDidTriggerRefresh()
{
    if (m_order)
        fetchDataWithOrderId(m_order->orderId);
}

void OrderReviewManagementBaseViewController::footerViewDidTriggerMore()
{
    if (m_order)
        fetchMoreDataWithOrderId(m_order->orderId, m_reviews.nextOffset());
}

void OrderReviewManagementBaseViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

bool OrderReviewManagementBaseViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    return OrderReviewListRules::offersFooterAt(indexPath.section(), tableView()->numberOfSections());
}

void OrderReviewManagementBaseViewController::fetchDataWithOrderId(const QString &orderId)
{
    m_requests.startFirstPage(BusyText, reviewsPage(orderId, QStringLiteral("")),
                              ReplyReading::handing(&ProductReviewsReply::pageOf,
                                                    [this](const std::optional<ProductReviewsReply::Page> &page, const ReplyVerdict &verdict) {
                                                        firstPageAnswered(page, verdict);
                                                    }));
}

// An ended list asks nothing: without an offset the server would answer its first page again.
void OrderReviewManagementBaseViewController::fetchMoreDataWithOrderId(const QString &orderId, const QString &next)
{
    if (next.isEmpty()) {
        resetTableDragFooterView();
        show(true, QString());
        return;
    }
    m_requests.startNextPage(reviewsPage(orderId, next),
                             ReplyReading::handing(&ProductReviewsReply::pageOf,
                                                   [this](const std::optional<ProductReviewsReply::Page> &page, const ReplyVerdict &verdict) {
                                                       nextPageAnswered(page, verdict);
                                                   }));
}

PagedListRequests::Start OrderReviewManagementBaseViewController::reviewsPage(const QString &orderId, const QString &offset)
{
    return [orderId, offset](PagedListRequests::Completion completion) {
        return JurvanSDLibraryProducts::getReviewsOfOrder(orderId, offset, BuyerProductReviewsRules::kPageSize,
                                                          std::move(completion));
    };
}

void OrderReviewManagementBaseViewController::firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page,
                                                                 const ReplyVerdict &verdict)
{
    m_requests.removeBusyToast();
    resetTableRefreshSubview();
    const bool usable = m_reviews.firstPageAnswered(page);
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    show(usable, verdict.failureText(BuyerProductReviewsRules::FailedText));
}

void OrderReviewManagementBaseViewController::nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page,
                                                                const ReplyVerdict &verdict)
{
    resetTableDragFooterView();
    const bool usable = m_reviews.nextPageAnswered(page);
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    show(usable, verdict.failureText(BuyerProductReviewsRules::FailedText));
}

void OrderReviewManagementBaseViewController::show(bool usable, const QString &failureText)
{
    setIsNoMore(false);
    if (m_reviews.paging().isNoMore())
        setNext(NoMoreNext);
    if (!usable) {
        JVSDUtilitiesToast::showToastInView(view(), failureText,
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    pf::MainQueue::post(this, [this] { reloadTableView(); });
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
