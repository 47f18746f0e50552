#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <QVariantList>

namespace {

std::unique_ptr<BuyerProductReviewsViewController> makeBuyerProductReviews(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::WithProductId)
        return nullptr;
    return std::make_unique<BuyerProductReviewsViewController>(request.argument);
}

JV_REGISTER_SCREEN_MADE_BY(BuyerProductReviewsViewController, makeBuyerProductReviews)

constexpr float kFailedToastSeconds = 2;

} // namespace

BuyerProductReviewsViewController::BuyerProductReviewsViewController(const QString &productId, QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Plain, parent), m_productId(productId)
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

BuyerProductReviewsViewController::~BuyerProductReviewsViewController()
{
    prepareForPopover();
}

void BuyerProductReviewsViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
}

void BuyerProductReviewsViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    if (!m_productId.isEmpty())
        pullTableViewToRefresh();
}

void BuyerProductReviewsViewController::prepareForPopover()
{
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void BuyerProductReviewsViewController::refreshSubviewDidTriggerRefresh()
{
    fetchDataWithProductId(m_productId);
}

void BuyerProductReviewsViewController::footerViewDidTriggerMore()
{
    fetchMoreDataWithProductId(m_productId, m_list.nextOffset());
}

void BuyerProductReviewsViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

bool BuyerProductReviewsViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    return indexPath.row() + 1 == m_list.count();
}

void BuyerProductReviewsViewController::fetchDataWithProductId(const QString &productId)
{
    m_requests.startFirstPage(BusyText, reviewsPage(productId, QStringLiteral("")),
                              ReplyReading::handing(&ProductReviewsReply::pageOf,
                                                    [this](const std::optional<ProductReviewsReply::Page> &page, const ReplyVerdict &verdict) {
                                                        firstPageAnswered(page, verdict);
                                                    }));
}

// An ended list asks nothing: without an offset the server would answer its first page again.
void BuyerProductReviewsViewController::fetchMoreDataWithProductId(const QString &productId, const QString &next)
{
    if (next.isEmpty()) {
        resetTableDragFooterView();
        show(true, QString());
        return;
    }
    m_requests.startNextPage(reviewsPage(productId, next),
                             ReplyReading::handing(&ProductReviewsReply::pageOf,
                                                   [this](const std::optional<ProductReviewsReply::Page> &page, const ReplyVerdict &verdict) {
                                                       nextPageAnswered(page, verdict);
                                                   }));
}

PagedListRequests::Start BuyerProductReviewsViewController::reviewsPage(const QString &productId, const QString &offset)
{
    return [productId, offset](PagedListRequests::Completion completion) {
        return JurvanSDLibraryProducts::getReviewsOfProduct(productId, offset, BuyerProductReviewsRules::kPageSize,
                                                            std::move(completion));
    };
}

void BuyerProductReviewsViewController::firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page,
                                                           const ReplyVerdict &verdict)
{
    m_requests.removeBusyToast();
    resetTableRefreshSubview();
    const bool usable = m_list.firstPageAnswered(page);
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    show(usable, verdict.failureText(BuyerProductReviewsRules::FailedText));
}

void BuyerProductReviewsViewController::nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page,
                                                          const ReplyVerdict &verdict)
{
    resetTableDragFooterView();
    const bool usable = m_list.nextPageAnswered(page);
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    show(usable, verdict.failureText(BuyerProductReviewsRules::FailedText));
}

void BuyerProductReviewsViewController::show(bool usable, const QString &failureText)
{
    setIsNoMore(false);
    if (m_list.paging().isNoMore())
        setNext(NoMoreNext);
    if (!usable) {
        JVSDUtilitiesToast::showToastInView(view(), failureText, kFailedToastSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    pf::MainQueue::post(this, [this] { tableView()->reloadData(); });
}

int BuyerProductReviewsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_list.count();
}

pf::TableViewCell *BuyerProductReviewsViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                    const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<BuyerProductReviewsTableViewCell *>(
        table->dequeueReusableCell(BuyerProductReviewsTableViewCell::CellIdentifier));
    if (!cell) {
        cell = new BuyerProductReviewsTableViewCell;
        m_textLayouts.adopt(cell);
    }
    m_textLayouts.keepFor(m_list.count());
    cell->setDelegate(this);
    cell->setProductReview(m_list.reviewAt(indexPath.row()));
    return cell;
}

qreal BuyerProductReviewsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return BuyerProductReviewsTableViewCell::heightOfProductReview(m_list.reviewAt(indexPath.row()));
}

void BuyerProductReviewsViewController::cellDidTapImageAtIndex(BuyerProductReviewsTableViewCell *cell, quint64 index)
{
    const auto review = cell ? cell->productReview() : nullptr;
    if (!review)
        return;
    auto album = ScreenByName::make(QStringLiteral("ShopAlbumViewController"));
    if (!album)
        return;
    QVariantList pictures;
    for (const auto &image : review->images)
        pictures.append(QVariant::fromValue<pf::CodingPtr>(image));
    ScreenByName::set(album.get(), "pictures", pictures);
    pf::ViewController *shown = album.get();
    push(std::move(album));
    QMetaObject::invokeMethod(shown, "setCurrentPageIndex", Q_ARG(int, int(index)), Q_ARG(bool, false));
}

void BuyerProductReviewsViewController::cellDidTapAvatar(BuyerProductReviewsTableViewCell *cell)
{
    const auto review = cell ? cell->productReview() : nullptr;
    const QString userId = review && review->creator ? review->creator->userId : QString();
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    if (!BuyerProductReviewsRules::opensReviewerHome(userId, reader.get()))
        return;
    auto home = UserHomeOpener::otherUserHome(userId);
    if (!home)
        return;
    push(std::move(home));
}

void BuyerProductReviewsViewController::push(std::unique_ptr<pf::ViewController> screen)
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(screen.release(), true);
}
