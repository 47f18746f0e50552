#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"

#include <QVariantList>

namespace {

[[maybe_unused]] const bool buyerProductReviewsRegistered = [] {
    ViewControllerRegistry::registerClass(BuyerProductReviewsViewController::ClassName,
                                          [](const ScreenRequest &request) -> std::unique_ptr<QObject> {
        if (request.initializer != ScreenRequest::Initializer::WithProductId)
            return nullptr;
        return std::make_unique<BuyerProductReviewsViewController>(request.argument);
    });
    return true;
}();

constexpr float kFailedToastSeconds = 2;

void cancel(const std::weak_ptr<WelmRequestOperation> &slot)
{
    if (const auto running = slot.lock())
        running->cancel();
}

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

// What was asked is cancelled, and its answer, the cancellation, lands nowhere.
void BuyerProductReviewsViewController::prepareForPopover()
{
    ++m_ticket;
    cancel(m_firstPage);
    cancel(m_nextPage);
    removeBusyToast();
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
    cancel(m_nextPage);
}

bool BuyerProductReviewsViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    return indexPath.row() + 1 == m_list.count();
}

void BuyerProductReviewsViewController::fetchDataWithProductId(const QString &productId)
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    m_busyToastShown = true;
    cancel(m_firstPage);
    m_firstPage = requestPage(productId, QStringLiteral(""), &BuyerProductReviewsViewController::firstPageAnswered);
}

// An ended list asks nothing: without an offset the server would answer its first page again.
void BuyerProductReviewsViewController::fetchMoreDataWithProductId(const QString &productId, const QString &next)
{
    if (next.isEmpty()) {
        resetTableDragFooterView();
        show(true, QJsonValue());
        return;
    }
    m_nextPage = requestPage(productId, next, &BuyerProductReviewsViewController::nextPageAnswered);
}

std::shared_ptr<WelmRequestOperation> BuyerProductReviewsViewController::requestPage(const QString &productId,
                                                                                     const QString &offset,
                                                                                     Answered answered)
{
    QPointer<BuyerProductReviewsViewController> screen(this);
    const int generation = pagingGeneration();
    const int ticket = m_ticket;
    auto operation = JurvanSDLibraryProducts::getReviewsOfProduct(
        productId, offset, BuyerProductReviewsRules::kPageSize,
        [screen, generation, ticket, answered](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (screen && screen->isPagingGenerationCurrent(generation) && screen->m_ticket == ticket)
                (screen->*answered)(reply, error);
        });
    setActiveOperation(operation);
    return operation;
}

void BuyerProductReviewsViewController::firstPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    removeBusyToast();
    resetTableRefreshSubview();
    const bool usable = m_list.firstPageAnswered(reply, error.has_value());
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
    show(usable, reply);
}

void BuyerProductReviewsViewController::nextPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    resetTableDragFooterView();
    const bool usable = m_list.nextPageAnswered(reply, error.has_value());
    if (!usable)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
    show(usable, reply);
}

void BuyerProductReviewsViewController::show(bool usable, const QJsonValue &reply)
{
    setIsNoMore(false);
    if (m_list.paging().isNoMore())
        setNext(NoMoreNext);
    if (!usable) {
        JVSDUtilitiesToast::showToastInView(view(), BuyerProductReviewsRules::failureText(reply), kFailedToastSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    pf::MainQueue::post(this, [this] { tableView()->reloadData(); });
}

void BuyerProductReviewsViewController::removeBusyToast()
{
    if (m_busyToastShown)
        JVSDUtilitiesToast::removeToastFromParentView();
    m_busyToastShown = false;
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
    if (!cell)
        cell = new BuyerProductReviewsTableViewCell;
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
    auto home = ScreenByName::make(QStringLiteral("OtherUserHomeViewController"));
    if (!home)
        return;
    ScreenByName::set(home.get(), "userId", userId);
    push(std::move(home));
}

void BuyerProductReviewsViewController::push(std::unique_ptr<pf::ViewController> screen)
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(screen.release(), true);
}
