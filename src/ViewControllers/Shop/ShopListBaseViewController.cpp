/*
 * Backs a table screen of shops: m_rules holds the rows and call counts, m_paged drives
 * pull-to-refresh and the footer, and m_bar shows the buttons and the refreshing state. loadView
 * builds the bar and then the table, and viewDidLoad sets the title and starts listening for phone
 * calls. A refresh or a pull for more goes through m_paged into fetchData or fetchMoreData, while
 * resetTableRefreshSubview and finishFetchingMore put the indicators back. A tapped row opens the
 * shop from its full record, whereas a search result opens it by id.
 */
#include "ViewControllers/Shop/ShopListBaseViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "ViewControllers/Shop/ShopListTableHeader.h"
#include "ViewControllers/Shop/ShopPhoneCall.h"

namespace {

const QString kPostShopImage = QStringLiteral("feed_post_shop.png");

// Navigation styles whose screens sit in the application's tab bar controller.
bool usesRootTabs()
{
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    return style == 3 || style == 4;
}

} // namespace

// The initializer of m_paged calls m_rules.paging(), so m_rules must stay declared before m_paged
// in the class: members are built in declaration order, whatever the order of this list.
ShopListBaseViewController::ShopListBaseViewController(ShopListRules::Listing listing, QObject *parent)
    : JVBaseViewController(QString(), parent),
      m_rules(listing),
      m_paged({[this] {
                   // m_bar and m_tableView are not made until loadView, so these callbacks reach
                   // them through this when they run instead of capturing the pointers here.
                   fetchData();
                   m_bar->showRefreshing();
               },
               [this] { fetchMoreData(); }, {},
               [this](const pf::IndexPath &indexPath) { return ColumnBoardFooter::isLastRow(m_tableView, indexPath); }},
              m_rules.paging())
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

ShopListBaseViewController::~ShopListBaseViewController()
{
    // The observer's lambda holds a plain this, so it must be gone before the object is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The table may outlive the controller, and its data source and delegate point back here. The
    // check covers a controller whose view was never loaded.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// Null until loadView has made the bar. loadTableView and viewDidLoad use the result unchecked, so
// both depend on that order.
JVNavigationBar *ShopListBaseViewController::navigationBar() const
{
    return m_bar ? m_bar->navigationBar() : nullptr;
}

// Building.

void ShopListBaseViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    // A tab has nothing to go back to.
    const int leftType = showAsTabbedView() ? int(JVNavigationBar::None) : leftNaviButtonType();
    m_bar = new ColumnBoardBar(root, leftType, RefreshButtonTag, offersCreateButton(),
                               {[this] { navigationLeftButtonTapped(); }, [this] { navigationRightButtonTapped(); },
                                [this] { contribButtonTapped(); }},
                               this);
    // The bar can come without a post button, so it is tested before the themed image is set.
    if (m_bar->postButton())
        m_bar->postButton()->setImage(UIImageThemes::imageWithCurrentThemeNamed(kPostShopImage));
    // Comes after the bar, whose height decides where the table starts.
    loadTableView();
}

void ShopListBaseViewController::loadTableView()
{
    const qreal barHeight = navigationBar()->frame().height();
    const QRectF bounds = view()->bounds();
    // The table fills what the bar leaves: with bounds of 320 by 460 and a bar 44 high, it starts
    // at y 44 and is 416 high.
    m_tableView = new pf::TableView(QRectF(0, barHeight, bounds.width(), bounds.height() - barHeight),
                                    pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table beneath the views the root already holds.
    view()->insertSubview(m_tableView, 0);

    // m_paged needs the table and its host view before it can load the footer and header.
    m_paged.attach(m_tableView, view());
    m_paged.loadFooter();
    m_paged.loadHeader();
    m_header = new ShopListTableHeader(m_tableView, this, this);
    // Stays last, since it gathers the footer, the header and the search bar made by the steps
    // above.
    relayScrollingTo({m_tableView, m_paged.footer(), m_paged.header(), m_header->searchBar()});
}

void ShopListBaseViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    navigationBar()->setTitle(title());
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JurvanFormPhoneDidCallNotification, [this](const pf::Notification &n) { formPhoneDidCall(n); });
}

// Refresh and paging.

void ShopListBaseViewController::pullTableViewToRefresh()
{
    m_header->promptLabel()->setHidden(true);
    m_paged.pullTableViewToRefresh();
}

// Ends both signs of a refresh: the table's pull header and the bar's refreshing state set by the
// constructor's callback. Nothing else here restores the bar, so a failed fetch needs this call as
// much as a successful one.
void ShopListBaseViewController::resetTableRefreshSubview()
{
    m_paged.finishRefresh();
    m_bar->restoreRefresh();
}

void ShopListBaseViewController::finishFetchingMore()
{
    m_paged.resetTableDragFooterView();
}

// Table.

int ShopListBaseViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_rules.count();
}

pf::TableViewCell *ShopListBaseViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                              const pf::IndexPath &indexPath)
{
    auto *cell = JurvanFormShopRowCell::dequeueBriefRow(tableView, CellIdentifier, CardTag,
                                                        static_cast<JurvanShopCellDelegate *>(this));
    // Cells are reused, so the shop is set on every pass; otherwise a recycled row would keep
    // showing its earlier one.
    cell->card()->setForm(m_rules.shopAt(indexPath.row()));
    return cell;
}

qreal ShopListBaseViewController::heightForOrder(const JurvanShop &shop, qreal width)
{
    return JurvanFormShopCell::heightForForm(shop, width);
}

qreal ShopListBaseViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                   const pf::IndexPath &indexPath)
{
    const auto shop = m_rules.shopAt(indexPath.row());
    // Measured at the table's present width; a row without a shop takes no height.
    return shop ? heightForOrder(*shop, tableView->bounds().width()) : 0;
}

void ShopListBaseViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                          const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(QColor(Qt::white));
    // Passed on so that paging learns which rows come on screen.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void ShopListBaseViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                  const pf::IndexPath &indexPath)
{
    // Done before the checks, so the row loses its highlight even when no page opens.
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto shop = m_rules.shopAt(indexPath.row());
    if (!shop)
        return;
    // A deleted shop can still be listed, but tapping it only raises an alert.
    if (ShopListRules::isDeleted(*shop))
        alertDeletedShop(*shop);
    else
        pushControllerWithForm(shop);
}

void ShopListBaseViewController::alertDeletedShop(const JurvanShop &shop)
{
    auto *alert = new pf::AlertView(DeletedTitle, QStringLiteral("“%1”").arg(shop.title), nullptr, DeletedButton);
    alert->show();
}

// Opening a shop.

void ShopListBaseViewController::pushControllerWithForm(const std::shared_ptr<JurvanShop> &form)
{
    FramePresenter::push(ScreenByName::makeWithRecord(ShopPageClassName, ScreenRequest::Initializer::WithForm, form),
                         this);
}

// Hands over only the id, which suits the partly filled shops made from search results. A null
// form is sent as a null id.
void ShopListBaseViewController::pushControllerOfFormIdWithForm(const std::shared_ptr<JurvanShop> &form)
{
    ScreenRequest request;
    request.className = ShopPageClassName;
    request.initializer = ScreenRequest::Initializer::WithFormId;
    request.argument = form ? form->formId : QString();
    request.hidesBottomBarWhenPushed = true;
    FramePresenter::push(ScreenByName::make(request), this);
}

// Never returns null: without an article the shop keeps its defaults, and with one only the title,
// id, type and image id are filled in.
std::shared_ptr<JurvanShop> ShopListBaseViewController::formFromSearchResultItem(const JurvanSearchResultItem &item)
{
    auto shop = std::make_shared<JurvanShop>();
    if (const auto &article = item.article) {
        shop->title = article->title;
        shop->formId = article->articleId;
        shop->type = article->formType;
        shop->imageId = article->imageId;
    }
    return shop;
}

// Search.

void ShopListBaseViewController::searchBarDidSelectSearchResultItem(
    ColumnSearchBar *, const std::shared_ptr<JurvanSearchResultItem> &item)
{
    if (item)
        pushControllerOfFormIdWithForm(formFromSearchResultItem(*item));
}

pf::View *ShopListBaseViewController::expandToViewForSearchBar(ColumnSearchBar *)
{
    return view();
}

// The search bar goes back into the table's header, having been expanded over the whole view.
pf::View *ShopListBaseViewController::collapseToViewForSearchBar(ColumnSearchBar *)
{
    return m_tableView->tableHeaderView();
}

QString ShopListBaseViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    return QString();
}

// The pop gesture is off from here until searchBarWillBeginCollapse turns it on again, so the two
// must stay paired.
void ShopListBaseViewController::searchBarWillBeginExpend(ColumnSearchBar *)
{
    disablePopGestureRecognizer();
}

void ShopListBaseViewController::searchBarWillBeginCollapse(ColumnSearchBar *)
{
    enablePopGestureRecognizer();
}

// Phone and call counts.

void ShopListBaseViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell,
                                                                                quint32 accessoryType)
{
    // The cast gives null for any other kind of cell, which the next check turns away together
    // with other accessories and cards without a shop.
    auto *card = qobject_cast<JurvanFormShopCell *>(cell);
    if (accessoryType != JurvanShopCell::AccessoryPhone || !card || !card->form())
        return;
    if (pf::ActionSheet *sheet = ShopPhoneCall::sheetFor(*card->form(), ShopPhoneCall::Record::Call))
        sheet->showInView(phoneSheetHost());
}

// In the application's tab bar the sheet covers the tab bar too.
pf::View *ShopListBaseViewController::phoneSheetHost()
{
    // The tab bar controller's view is used only when it exists, has a tab bar and the navigation
    // style is 3 or 4; with style 1, say, the sheet opens in this screen's own view.
    JVTabBarController *tabs = jvTabBarController();
    if (tabs && tabs->tabBar() && usesRootTabs())
        return tabs->view();
    return view();
}

void ShopListBaseViewController::formPhoneDidCall(const pf::Notification &notification)
{
    // The notification's object is read as the shop's id. When raiseCallCount reports no change,
    // the table is left alone.
    if (!m_rules.raiseCallCount(notification.object().toString()))
        return;
    // The count is already raised, and only the redraw waits for the main queue. The table is
    // tested again because it may be gone by then.
    pf::MainQueue::post(this, [this] {
        if (m_tableView)
            m_tableView->reloadData();
    });
}

// Leaving.

void ShopListBaseViewController::navigationLeftButtonTapped()
{
    // Cancels a running request, if there is one, and does not itself leave the screen.
    if (const auto operation = activeOperation())
        operation->cancel();
}

void ShopListBaseViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
