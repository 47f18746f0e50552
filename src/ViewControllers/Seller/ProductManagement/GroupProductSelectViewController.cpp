/*
 * Shows the group products of one shop page by page and leads to the editor, filled from a tapped
 * row or empty from the bar. viewDidLoad() asks for the first page; an accepted answer goes into
 * m_list, its cursor goes to the base class through followCursor(), and the table reloads from
 * m_list. The load-more footer asks for later pages with that cursor. m_rules joins two events
 * that can come in either order, the first answer and the first appearance. The shop has to be set
 * before viewDidLoad(), because page() copies its id when a request is built.
 */
#include "ViewControllers/Seller/ProductManagement/GroupProductSelectViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(GroupProductSelectViewController)

namespace {

const QColor kGroupSelectBarColor(0xF9, 0x87, 0x00);
constexpr qreal kGroupSelectBarFontSize = 17;
// Too thin to see, but above zero, so the header view still has a height of its own.
constexpr qreal kGroupSelectHeaderHeight = 0.1;

} // namespace

GroupProductSelectViewController::GroupProductSelectViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent)
{
    setLeftNaviButtonType(JVNavigationBar::Back);
}

GroupProductSelectViewController::~GroupProductSelectViewController()
{
    // The answer handlers capture this, so the requests are left before the members those handlers
    // write to are destroyed.
    m_requests.leave();
}

pf::CodingPtr GroupProductSelectViewController::shopRecord() const
{
    return m_shop;
}

void GroupProductSelectViewController::setShopRecord(const pf::CodingPtr &record)
{
    // A record that is null or of another type leaves m_shop null, and page() then asks with a
    // null shop id.
    m_shop = std::dynamic_pointer_cast<JurvanShop>(record);
}

void GroupProductSelectViewController::loadView()
{
    RefreshMoreTableViewController::loadView();
    pf::TableView *table = tableView();
    table->setClipsToBounds(false);
    table->setTableHeaderView(new pf::View(QRectF(0, 0, table->bounds().width(), kGroupSelectHeaderHeight)));
    loadBottomBar();
}

// Over the bottom of the table, which keeps its full height.
void GroupProductSelectViewController::loadBottomBar()
{
    pf::View *root = view();
    const QRectF bounds = root->bounds();
    // The bar is a child of the root view, not of the table, so it does not scroll with the rows.
    // In a view 600 high it starts at 600 - 45 = 555.
    m_bottomBar = new pf::View(QRectF(0, bounds.height() - kBottomBarHeight, bounds.width(), kBottomBarHeight), root);
    m_bottomBar->setBackgroundColor(kGroupSelectBarColor);
    // The flexible top margin keeps the bar at the bottom edge when the view changes height, and
    // the flexible width keeps it spanning the view.
    m_bottomBar->setAutoresizingMask(pf::View::FlexibleTopMargin | pf::View::FlexibleWidth);
    auto *label = new pf::Label(m_bottomBar);
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(Qt::white);
    label->setFont(pf::Font::system(kGroupSelectBarFontSize));
    label->setText(BottomBarText);
    // The size must be settled before the centre is set, because the centre places the label by
    // its final size.
    label->sizeToFit();
    label->setCenter(QPointF(bounds.width() / 2, kBottomBarHeight / 2));
    m_bottomBar->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { bottomBarTapped(); });
    m_bottomBar->addGestureRecognizer(tap);
}

void GroupProductSelectViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // The request starts before the screen has appeared, so its answer may come before or after
    // viewDidAppear().
    fetchData();
}

void GroupProductSelectViewController::viewDidAppear(bool animated)
{
    RefreshMoreTableViewController::viewDidAppear(animated);
    // Handles an empty first page that was answered before the screen appeared. The opposite order
    // is handled in firstPageAnswered().
    if (m_rules.appeared())
        moveOnToEmptyEditor();
}

void GroupProductSelectViewController::prepareForPopover()
{
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

// Builds the call without sending it: m_requests gets a function to run with its own completion.
// The shop id and the offset are copied into that function, so a later change of shop or cursor
// does not alter a call already built.
GroupProductSelectViewController::Requests::Start GroupProductSelectViewController::page(const QString &offset) const
{
    const QString shopId = m_shop ? m_shop->formId : QString();
    return [shopId, offset](Requests::Completion completion) {
        return JurvanSDLibraryProductLists::getEditableGroupProductListOfShop(
            shopId, offset, CommercialColumnRules::kPageSize, std::move(completion));
    };
}

// The first page goes out with a null offset, while fetchMoreData() passes the cursor that
// followCursor() stored last.
void GroupProductSelectViewController::fetchData()
{
    m_requests.startFirstPage(QString(), page(QString()), [this](const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict) {
        firstPageAnswered(products, verdict);
    });
}

void GroupProductSelectViewController::fetchMoreData()
{
    m_requests.startNextPage(page(next()), [this](const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict) {
        nextPageAnswered(products, verdict);
    });
}

void GroupProductSelectViewController::footerViewDidTriggerMore()
{
    fetchMoreData();
}

void GroupProductSelectViewController::firstPageAnswered(const std::optional<ProductPageReply> &products,
                                                         const ReplyVerdict &verdict)
{
    if (verdict.error() && WelmURLError::isCancellation(*verdict.error()))
        return;
    // A refused page goes no further than failed(). It changes neither the cursor nor m_rules, so
    // a failure cannot open the empty editor.
    if (!m_list.acceptFirstPage(products)) {
        failed(verdict);
        return;
    }
    // The cursor is stored before the reload, so the table is rebuilt with the paging state that
    // belongs to the new rows.
    followCursor();
    tableView()->reloadData();
    if (m_rules.firstPageListed(m_list.products().isEmpty()))
        moveOnToEmptyEditor();
}

void GroupProductSelectViewController::nextPageAnswered(const std::optional<ProductPageReply> &products,
                                                        const ReplyVerdict &verdict)
{
    // Comes before the early returns, so the footer is reset after a cancelled or failed page as
    // well.
    resetTableDragFooterView();
    if (verdict.error() && WelmURLError::isCancellation(*verdict.error()))
        return;
    // On failure followCursor() is skipped, so the stored cursor stays and the next trigger can
    // ask for the same page again.
    if (!m_list.acceptNextPage(products)) {
        failed(verdict);
        return;
    }
    followCursor();
    tableView()->reloadData();
}

void GroupProductSelectViewController::failed(const ReplyVerdict &verdict)
{
    // Only reports the failure: the details go to the diagnostics and the seller sees a toast.
    // Rows already listed stay on screen because the table is not reloaded here.
    PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// "-1" takes the load-more footer away for good; so does a page without a cursor, which would
// otherwise ask for the first page again (both end the rules' paging).
void GroupProductSelectViewController::followCursor()
{
    setNext(m_list.isNoMore() ? NoMoreNext : m_list.next());
}

bool GroupProductSelectViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // Ties the footer to the last row: with 20 products that is row 19, as 19 + 1 = 20. An empty
    // list matches no row.
    return indexPath.row() + 1 == m_list.products().size();
}

// On a later turn, so that a push still under way has finished.
void GroupProductSelectViewController::moveOnToEmptyEditor()
{
    // By the time this runs the seller may have left or opened another screen, which is why
    // createGroupProduct() checks the top of the stack again when replacing.
    pf::MainQueue::post(this, [this] { createGroupProduct(true); });
}

// Makes the editor by class name and fills it through named properties, so "shop" and "product"
// must match the properties it declares. A null product leaves "product" unset, which gives the
// empty editor. The result is null if no screen of that name can be made, and callers must check
// for that.
std::unique_ptr<pf::ViewController> GroupProductSelectViewController::editor(
    const std::shared_ptr<JurvanProduct> &product) const
{
    std::unique_ptr<pf::ViewController> screen = ScreenByName::make(EditorClassName);
    if (!screen)
        return nullptr;
    ScreenByName::set(screen.get(), "shop", QVariant::fromValue(pf::CodingPtr(m_shop)));
    if (product)
        ScreenByName::set(screen.get(), "product", QVariant::fromValue(pf::CodingPtr(product)));
    screen->setTitle(EditorTitle);
    screen->setHidesBottomBarWhenPushed(true);
    return screen;
}

void GroupProductSelectViewController::createGroupProduct(bool replacing)
{
    std::unique_ptr<pf::ViewController> screen = editor(nullptr);
    pf::NavigationController *stack = navigationController();
    // Until release() is called the unique_ptr owns the editor, so each early return here destroys
    // the unused one.
    if (!screen || !stack) {
        FramePresenter::sayUnavailable(this);
        return;
    }
    if (!replacing) {
        stack->pushViewController(screen.release(), true);
        return;
    }
    QList<pf::ViewController *> controllers = stack->viewControllers();
    if (controllers.isEmpty() || controllers.last() != this)
        return; // left or covered meanwhile: the stack is no longer this screen's to change
    // Swaps only the last entry: a stack of [A, this] becomes [A, editor].
    controllers.last() = screen.release();
    stack->setViewControllers(controllers, true);
}

void GroupProductSelectViewController::bottomBarTapped()
{
    createGroupProduct(false);
}

int GroupProductSelectViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_list.products().size());
}

pf::TableViewCell *GroupProductSelectViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                   const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<ProductManagementTableViewCell *>(
        table->dequeueReusableCell(ProductManagementTableViewCell::CellIdentifier));
    // The cast gives null both when no cell is waiting for reuse and when the cell is of another
    // class; either way a new one is made.
    if (!cell) {
        cell = new ProductManagementTableViewCell(ProductManagementTableViewCell::CellIdentifier, true, true);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    cell->setProduct(m_list.products().value(indexPath.row()));
    return cell;
}

qreal GroupProductSelectViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

void GroupProductSelectViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                       const pf::IndexPath &indexPath)
{
    // value() gives null for a row outside the list, so such a tap is ignored instead of reading
    // past the end.
    const std::shared_ptr<JurvanProduct> product = m_list.products().value(indexPath.row());
    if (!product)
        return;
    std::unique_ptr<pf::ViewController> screen = editor(product);
    // Both checks come before release(), so the editor is handed over only when there is a stack
    // to take it.
    if (!screen || !navigationController()) {
        FramePresenter::sayUnavailable(this);
        return;
    }
    navigationController()->pushViewController(screen.release(), true);
}
