/*
 * Lists a product's reviews in a table and opens pictures and reviewers' homes from its rows.
 * Pulls and the load-more footer end in m_reviews, which sends the requests and calls back to
 * reload the table; the table methods then read counts, heights and cells from the rules object
 * behind list(). A tap comes back from the cell, whose own review decides which screen is pushed.
 */
#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <QVariantList>

namespace {

std::unique_ptr<BuyerProductReviewsViewController> makeBuyerProductReviews(const ScreenRequest &request)
{
    // Any request not made with a product id is declined with null, since the argument would
    // otherwise be taken for one.
    if (request.initializer != ScreenRequest::Initializer::WithProductId)
        return nullptr;
    return std::make_unique<BuyerProductReviewsViewController>(request.argument);
}

JV_REGISTER_SCREEN_MADE_BY(BuyerProductReviewsViewController, makeBuyerProductReviews)

} // namespace

BuyerProductReviewsViewController::BuyerProductReviewsViewController(const QString &productId, QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Plain, parent),
      m_productId(productId),
      m_reviews(this, &JurvanSDLibraryProducts::getReviewsOfProduct, [this] { tableView()->reloadData(); })
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

BuyerProductReviewsViewController::~BuyerProductReviewsViewController()
{
    // A virtual call from a destructor runs this class's version, not a subclass's. It happens
    // here in the body because m_reviews is still alive; members are destroyed only afterwards.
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
    m_reviews.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void BuyerProductReviewsViewController::refreshSubviewDidTriggerRefresh()
{
    fetchDataWithProductId(m_productId);
}

void BuyerProductReviewsViewController::footerViewDidTriggerMore()
{
    fetchMoreDataWithProductId(m_productId, list().nextOffset());
}

void BuyerProductReviewsViewController::footerViewDidCancelMore()
{
    m_reviews.cancelNextPage();
}

bool BuyerProductReviewsViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // True for the last row alone: with 20 reviews that is row 19. An empty list has no such row.
    return indexPath.row() + 1 == list().count();
}

void BuyerProductReviewsViewController::fetchDataWithProductId(const QString &productId)
{
    m_reviews.fetchFirstPage(productId);
}

void BuyerProductReviewsViewController::fetchMoreDataWithProductId(const QString &productId, const QString &next)
{
    m_reviews.fetchNextPage(productId, next);
}

int BuyerProductReviewsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return list().count();
}

pf::TableViewCell *BuyerProductReviewsViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                    const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<BuyerProductReviewsTableViewCell *>(
        table->dequeueReusableCell(BuyerProductReviewsTableViewCell::CellIdentifier));
    if (!cell) {
        cell = new BuyerProductReviewsTableViewCell;
        // Adopted once, when the cell is made; a dequeued cell went through this branch earlier.
        m_textLayouts.adopt(cell);
    }
    // Renewed with each cell, because the number of reviews grows as pages are appended.
    m_textLayouts.keepFor(list().count());
    cell->setDelegate(this);
    cell->setProductReview(list().reviewAt(indexPath.row()));
    return cell;
}

qreal BuyerProductReviewsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // Measured from the same review that the cell of this row is given, so height and content
    // agree.
    return BuyerProductReviewsTableViewCell::heightOfProductReview(list().reviewAt(indexPath.row()));
}

void BuyerProductReviewsViewController::cellDidTapImageAtIndex(BuyerProductReviewsTableViewCell *cell, quint64 index)
{
    // The review is taken from the cell and not looked up by row, so the tap opens the pictures of
    // what the cell shows.
    const auto review = cell ? cell->productReview() : nullptr;
    if (!review)
        return;
    auto album = ScreenByName::make(QStringLiteral("ShopAlbumViewController"));
    if (!album)
        return;
    QVariantList pictures;
    // The variant is made to hold a pf::CodingPtr, not the image's own pointer type; code that
    // reads the list has to ask for that type.
    for (const auto &image : review->images)
        pictures.append(QVariant::fromValue<pf::CodingPtr>(image));
    ScreenByName::set(album.get(), "pictures", pictures);
    pf::ViewController *shown = album.get();
    push(std::move(album));
    // The method is found at run time by its name and argument types, so the compiler does not
    // notice if either changes in the album.
    QMetaObject::invokeMethod(shown, "setCurrentPageIndex", Q_ARG(int, int(index)), Q_ARG(bool, false));
}

void BuyerProductReviewsViewController::cellDidTapAvatar(BuyerProductReviewsTableViewCell *cell)
{
    const auto review = cell ? cell->productReview() : nullptr;
    // A missing review or creator leaves the id empty, which opensReviewerHome refuses, so no
    // separate null check follows.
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
    // release() gives up the pointer because the navigation stack takes the screen over.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(screen.release(), true);
}
