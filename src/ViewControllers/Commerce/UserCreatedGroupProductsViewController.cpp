/*
 * Loads one user's group products page by page and shows them as table rows. Pull-to-refresh and
 * the load-more footer lead to refreshProductList() and fetchMoreProducts(), which start requests
 * through m_requests. The answers go to m_list, which decides whether a page is accepted; an
 * accepted page moves the cursor in followCursor() and reloads the table. Rows, heights and taps
 * are then answered from m_list, so it must be up to date before reloadData().
 */
#include "ViewControllers/Commerce/UserCreatedGroupProductsViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/Model/GroupProduct.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Commerce/CreatedGroupProductCell.h"

JV_REGISTER_VIEW_CONTROLLER(UserCreatedGroupProductsViewController)

namespace {

constexpr float kCreatedToastSeconds = 2;
constexpr int kCreatedCancelledCode = -999;

} // namespace

UserCreatedGroupProductsViewController::UserCreatedGroupProductsViewController(const QString &userId, QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent), m_userId(userId)
{
    setTitle(Title);
    setLeftNaviButtonType(1);
}

UserCreatedGroupProductsViewController::~UserCreatedGroupProductsViewController()
{
    // The callbacks capture this, so the requests are left before the members they use are
    // destroyed.
    m_requests.leave();
}

void UserCreatedGroupProductsViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    pf::TableView *table = tableView();
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::SingleLine);
    view()->sendSubviewToBack(table);
    // Header and footer views of 0.1 point occupy the places where a grouped table would otherwise
    // put its own spacing.
    table->setTableHeaderView(new pf::View(QRectF(0, 0, table->bounds().width(), kHairlineSpacing)));
    table->setTableFooterView(new pf::View(QRectF(0, 0, table->bounds().width(), kHairlineSpacing)));
    // The first load takes the pull-to-refresh road rather than calling refreshProductList()
    // directly.
    pullTableViewToRefresh();
}

void UserCreatedGroupProductsViewController::prepareForPopover()
{
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void UserCreatedGroupProductsViewController::refreshSubviewDidTriggerRefresh()
{
    refreshProductList();
}

void UserCreatedGroupProductsViewController::footerViewDidTriggerMore()
{
    fetchMoreProducts();
}

void UserCreatedGroupProductsViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

UserCreatedGroupProductsViewController::Requests::Start UserCreatedGroupProductsViewController::page(const QString &offset) const
{
    // The user and the offset are copied into the starter, so a later setUserId() can't change a
    // request that has already been prepared.
    const QString userId = m_userId;
    return [userId, offset](Requests::Completion completion) {
        return JurvanSDLibraryProductLists::getGroupProductListOfUser(userId, offset, CommercialColumnRules::kPageSize,
                                                                      std::move(completion));
    };
}

void UserCreatedGroupProductsViewController::refreshProductList()
{
    // A null offset asks for the first page; later pages pass the cursor kept by followCursor().
    m_requests.startFirstPage(BusyText, page(QString()), [this](const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict) {
        firstPageAnswered(products, verdict);
    });
}

void UserCreatedGroupProductsViewController::fetchMoreProducts()
{
    // The verdict is dropped here: a next page that fails shows no message, and the rows already
    // loaded stay.
    m_requests.startNextPage(page(next()), [this](const std::optional<ProductPageReply> &products, const ReplyVerdict &) {
        nextPageAnswered(products);
    });
}

void UserCreatedGroupProductsViewController::firstPageAnswered(const std::optional<ProductPageReply> &products,
                                                               const ReplyVerdict &verdict)
{
    // The refresh header and busy toast are put away before the early returns, so a cancelled or
    // failed load doesn't leave them showing.
    resetTableRefreshSubview();
    m_requests.removeBusyToast();
    // A cancelled request is no failure to the user, so it ends without a toast and without
    // touching the list.
    if (verdict.error() && verdict.error()->code() == kCreatedCancelledCode)
        return;
    if (!m_list.acceptFirstPage(products)) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kCreatedToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    followCursor();
    tableView()->reloadData();
}

void UserCreatedGroupProductsViewController::nextPageAnswered(const std::optional<ProductPageReply> &products)
{
    // The footer is reset before the page is judged, so a refused page also ends its loading
    // state.
    resetTableDragFooterView();
    if (!m_list.acceptNextPage(products))
        return;
    followCursor();
    tableView()->reloadData();
}

// The end of the list takes the load-more footer away for good: a hairline footer stays.
void UserCreatedGroupProductsViewController::followCursor()
{
    setIsNoMore(false);
    if (!m_list.isNoMore()) {
        // This cursor becomes the offset of the next fetchMoreProducts(); at the end of the list
        // NoMoreNext takes its place.
        setNext(m_list.next());
        return;
    }
    setNext(NoMoreNext);
    tableView()->setTableFooterView(new pf::View(QRectF(0, 0, tableView()->bounds().width(), kHairlineSpacing)));
}

int UserCreatedGroupProductsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_list.products().size());
}

pf::TableViewCell *UserCreatedGroupProductsViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                         const pf::IndexPath &indexPath)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // class; a new one is made in either case.
    auto *cell = qobject_cast<CreatedGroupProductCell *>(table->dequeueReusableCell(CreatedGroupProductCell::CellIdentifier));
    if (!cell)
        cell = new CreatedGroupProductCell;
    // A row past the end leaves the cell unfilled instead of reading outside the list. A product
    // that isn't a GroupProduct reaches setProduct() as null.
    if (indexPath.row() < m_list.products().size())
        cell->setProduct(std::dynamic_pointer_cast<GroupProduct>(m_list.products().at(indexPath.row())));
    return cell;
}

qreal UserCreatedGroupProductsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return CreatedGroupProductCell::kHeight;
}

void UserCreatedGroupProductsViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                                      const pf::IndexPath &indexPath)
{
    cell->setSeparatorInset(QMarginsF());
    RefreshMoreTableViewController::tableViewWillDisplayCell(table, cell, indexPath);
}

bool UserCreatedGroupProductsViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // Only the last row brings up the load-more footer: with 20 products that is row 19, and not
    // once the end has been reached.
    return indexPath.row() + 1 == m_list.products().size() && !isNoMore();
}

void UserCreatedGroupProductsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                             const pf::IndexPath &indexPath)
{
    // The list may have become shorter since the row was drawn, so the index is checked again
    // before it is read.
    if (indexPath.row() >= m_list.products().size())
        return;
    ScreenRequest request;
    // The product page is asked for by its class name, so this screen doesn't depend on its
    // header; a renamed class must be changed here too.
    request.className = QStringLiteral("BuyerGroupProductDetailViewController");
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = m_list.products().at(indexPath.row())->productId;
    FramePresenter::push(ScreenByName::make(request), this, true);
}
