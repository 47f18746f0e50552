/*
 * Lists the providers of one category page by page, with a map as the table's header when the
 * category has lbs set. Replies go into rowRules() first; queueDisplay then redraws the table and,
 * for a first page, the pins from there, and the whole list is cached for a later failure. Map
 * setup waits for an appearance of the screen, so rows and map may be ready in either order, and
 * m_mapViewDidSetup settles who places the pins. m_paged drives refreshing and further pages
 * through the callbacks given in the constructor.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderListViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanSPDetailViewController.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"

namespace {

constexpr qreal kPromptHeight = 40;

// Made for a category (WithSPCategory, the columns of sub-type 2) or plain, as a tab root that
// takes its category from its tab column.
std::unique_ptr<JurvanServiceProviderListViewController> makeServiceProviderList(const ScreenRequest &request)
{
    std::unique_ptr<JurvanServiceProviderListViewController> screen;
    // A record that is not a category casts to null, and the screen is then made without one, as
    // in the plain case. Any other initializer leaves the result null.
    if (request.initializer == ScreenRequest::Initializer::WithSPCategory)
        screen = std::make_unique<JurvanServiceProviderListViewController>(
            std::dynamic_pointer_cast<JurvanSPCategory>(request.record));
    else if (request.initializer == ScreenRequest::Initializer::Plain)
        screen = std::make_unique<JurvanServiceProviderListViewController>();
    if (screen)
        screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(JurvanServiceProviderListViewController, makeServiceProviderList)

bool hasPosition(const JurvanServiceProvider &provider)
{
    // Both texts must be present, but their values are not examined, so "0" counts as a
    // coordinate.
    return !provider.lat.isEmpty() && !provider.lng.isEmpty();
}

} // namespace

JurvanServiceProviderListViewController::JurvanServiceProviderListViewController(QObject *parent)
    : JVMapServiceProviderViewController(parent), ServiceProviderRowsTable(this),
      m_paged({[this] {
                   // The refresh action. fetchServiceProviders sends nothing when there is no
                   // category id; with no operation there will be no answer to end the refresh
                   // display, so it is reset here.
                   m_bar->showRefreshing();
                   fetchServiceProviders();
                   if (!activeOperation())
                       resetTableRefreshSubview();
               },
               [this] { fetchMoreServiceProviders(); }, {},
               [this](const pf::IndexPath &indexPath) { return ColumnBoardFooter::isLastRow(m_tableView, indexPath); }})
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

JurvanServiceProviderListViewController::JurvanServiceProviderListViewController(
    std::shared_ptr<JurvanSPCategory> category, QObject *parent)
    : JurvanServiceProviderListViewController(parent)
{
    // A null category keeps DefaultTitle and leaves loadView to look for one in the tab's clip.
    m_category = std::move(category);
    if (m_category)
        setTitle(m_category->catName);
}

JurvanServiceProviderListViewController::~JurvanServiceProviderListViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The table points back at this object as data source and delegate; clearing both stops it
    // from calling into a screen that is being destroyed. The check covers a screen whose view was
    // not built.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

JVNavigationBar *JurvanServiceProviderListViewController::navigationBar() const
{
    // Null until loadView has made the bar.
    return m_bar ? m_bar->navigationBar() : nullptr;
}

// Building.

void JurvanServiceProviderListViewController::loadView()
{
    // Runs first because the title, the map and the requests all depend on the category. One given
    // at construction wins over the tab's clip.
    if (!m_category && tabClip()) {
        m_category = JurvanSPCategory::fromClip(*tabClip());
        if (m_category)
            setTitle(m_category->catName);
    }
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    // Shown as a tab, the screen gets no left button, whatever type the constructor set.
    const int leftType = showAsTabbedView() ? int(JVNavigationBar::None) : leftNaviButtonType();
    m_bar = new ColumnBoardBar(root, leftType, RefreshButtonTag, false,
                               {[this] { navigationLeftButtonTapped(); }, [this] { pullTableViewToRefresh(); }, {}},
                               this);
    // The map is built here but not yet placed: setUpMap or reloadData makes it the table's header
    // once there are rows. Other categories have no map from here, which is why later code tests
    // mapView().
    if (m_category && m_category->lbs) {
        initMapView();
        mapView()->setFrame(QRectF(0, 0, root->bounds().width(), kMapHeight));
    }
    const qreal top = navigationBar()->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top),
                                    pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    // The margins run left, top, right, bottom, so this is a top inset of -1.
    m_tableView->setContentInset(QMarginsF(0, -1, 0, 0));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_emptyListLabel = new EmptyListLabel(m_tableView);
    // Index 0 puts the table beneath the views already in the root.
    root->insertSubview(m_tableView, 0);
    m_paged.attach(m_tableView, root);
    m_paged.loadFooter(kFooterHeight);
}

void JurvanServiceProviderListViewController::viewDidLoad()
{
    JVMapServiceProviderViewController::viewDidLoad();
    navigationBar()->setTitle(title());
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification,
        [this](const pf::Notification &notification) { serviceProviderPhoneDidCall(notification); });
    // Comes last, when the bar, the table and the paging that the answer will touch are in place.
    fetchServiceProviders();
}

void JurvanServiceProviderListViewController::viewDidAppear(bool animated)
{
    JVMapServiceProviderViewController::viewDidAppear(animated);
    if (!mapView())
        return;
    // The first appearance sets the map up. Later ones, such as the return from a provider's
    // screen, drop the pin selection left from before.
    if (!m_mapViewDidSetup) {
        setUpMap();
        return;
    }
    const auto selected = mapView()->selectedAnnotations();
    if (!selected.isEmpty())
        mapView()->deselectAnnotation(selected.first(), false);
}

void JurvanServiceProviderListViewController::setUpMap()
{
    mapView()->setShowsUserLocation(true);
    setDelegate(this);
    // Rows may arrive before or after the map is set up. Those already stored are marked here;
    // later first pages are marked by queueDisplay, which tests m_mapViewDidSetup. If a display is
    // still queued at this moment, both mark the same rows, and replacing the pins keeps them from
    // doubling.
    if (rowRules().count() > 0) {
        if (!m_tableView->tableHeaderView())
            m_tableView->setTableHeaderView(mapView());
        markProviders(rowRules().providers(), true);
    }
    m_mapViewDidSetup = true;
}

// A refreshed list takes the old pins off first, so that they never stack.
void JurvanServiceProviderListViewController::markProviders(const ServiceProviderListRules::Providers &providers,
                                                            bool replacing)
{
    // False adds a further page's pins to those already on the map; true starts over with the
    // given providers.
    if (replacing)
        removeAnnotationData();
    addServiceProviders(providers);
}

void JurvanServiceProviderListViewController::navigationLeftButtonTapped()
{
    // The request is cancelled and the map cleared before leaving, while the screen still has both
    // at hand.
    if (const auto operation = activeOperation())
        operation->cancel();
    if (mapView())
        clearMapView();
    FramePresenter::leave(this, true);
}

// Loading.

void JurvanServiceProviderListViewController::fetchServiceProviders()
{
    // firstPageAnswered relies on this check when it uses m_category->catId.
    if (!m_category || m_category->catId.isEmpty())
        return;
    QPointer<JurvanServiceProviderListViewController> self(this);
    // The first page is asked for with an empty text and -1, where later pages pass
    // rowRules().next() and kPageSize.
    setActiveOperation(JurvanSDLibraryServiceProviders::getServiceProviderListWithCategoryId(
        m_category->catId, QString(), -1, [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->firstPageAnswered(reply, error);
        }));
}

void JurvanServiceProviderListViewController::firstPageAnswered(const QJsonValue &reply,
                                                                const std::optional<pf::Error> &error)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // A refresh ends on success and failure alike, so its display is reset before the reply is
    // judged.
    resetTableRefreshSubview();
    m_emptyListLabel->listAnswered();
    // An error and a reply that providersOfReply cannot use both end as nullopt and take the same
    // failure path.
    const auto providers = error ? std::nullopt : ServiceProviderListRules::providersOfReply(reply);
    if (!providers) {
        showFailure();
    } else {
        rowRules().replace(*providers);
        // Has to run before followNoMore, which passes on the "no more" state that the rules hold
        // after this reply.
        rowRules().takeNext(reply);
        m_paged.followNoMore(rowRules().isNoMore());
        queueDisplay(true);
        JurvanSDLibraryServiceProviders::setServiceProvidersToCache(rowRules().providers(), m_category->catId);
    }
    // Rows from an earlier answer survive a failed refresh. The cache is read when the list is
    // empty, and its rows go through the same queued display as fresh ones.
    if (rowRules().count() > 0)
        return;
    const auto archived = JurvanSDLibraryServiceProviders::serviceProvidersFromCacheOfCategoryId(m_category->catId);
    if (archived && !archived->isEmpty()) {
        rowRules().replace(*archived);
        queueDisplay(true);
    }
}

// A refresh since outdates the page: it never lands on the fresh rows.
void JurvanServiceProviderListViewController::fetchMoreServiceProviders()
{
    QPointer<JurvanServiceProviderListViewController> self(this);
    setActiveOperation(JurvanSDLibraryServiceProviders::getServiceProviderListWithCategoryId(
        m_category ? m_category->catId : QString(), rowRules().next(), kPageSize,
        [self, generation = m_paged.pagingGeneration()](const QJsonValue &reply,
                                                        const std::optional<pf::Error> &error) {
            if (self && self->m_paged.isPagingGenerationCurrent(generation))
                self->nextPageAnswered(reply, error);
        }));
}

void JurvanServiceProviderListViewController::nextPageAnswered(const QJsonValue &reply,
                                                               const std::optional<pf::Error> &error)
{
    m_paged.resetTableDragFooterView();
    const auto page = error ? std::nullopt : ServiceProviderListRules::providersOfReply(reply);
    // On failure the rows and the next value stay as they were, so another try asks for the same
    // page.
    if (!page) {
        showFailure();
        return;
    }
    rowRules().append(*page);
    rowRules().takeNext(reply);
    m_paged.followNoMore(rowRules().isNoMore());
    // Adds the pins of this page alone. Before the map is set up nothing is marked, because
    // setUpMap marks all the stored rows, this page included.
    if (m_mapViewDidSetup)
        markProviders(*page, false);
    queueDisplay(false);
    // Caches the whole accumulated list, not just the page, so a later fallback restores all the
    // rows loaded so far.
    JurvanSDLibraryServiceProviders::setServiceProvidersToCache(rowRules().providers(), m_category->catId);
}

void JurvanServiceProviderListViewController::showFailure()
{
    JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// A display is queued after the rows are stored, and a first page's markers replace the map's.
void JurvanServiceProviderListViewController::queueDisplay(bool withMap)
{
    // The rows are read when the block runs, not when it is queued, so two displays queued close
    // together both show the latest ones.
    pf::MainQueue::post(this, [this, withMap] {
        reloadData();
        // Before setup the pins are skipped; setUpMap places them from the stored rows.
        if (withMap && m_mapViewDidSetup)
            markProviders(rowRules().providers(), true);
    });
}

void JurvanServiceProviderListViewController::reloadData()
{
    if (rowRules().count() == 0) {
        showPrompt();
        return;
    }
    if (m_promptLabel)
        m_promptLabel->setHidden(true);
    m_tableView->reloadData();
    // The map is attached along with the first rows, not at load. On later reloads the header is
    // already set and stays.
    if (!m_tableView->tableHeaderView() && mapView())
        m_tableView->setTableHeaderView(mapView());
    // Made once, with the first rows; pullTableViewToRefresh tests for it to choose its way of
    // refreshing.
    if (!m_paged.header())
        m_paged.loadHeader();
}

void JurvanServiceProviderListViewController::showPrompt()
{
    // The label is made once and reused, but its frame is worked out at each showing, because the
    // table may have changed size since.
    if (!m_promptLabel) {
        m_promptLabel = JVSDUtilitiesAlerts::noncontentPromptLabel();
        view()->addSubview(m_promptLabel);
    }
    const QRectF table = m_tableView->frame();
    m_promptLabel->setFrame(QRectF(table.x(), table.y(), table.width(), kPromptHeight));
    m_promptLabel->setHidden(false);
}

// Refresh and paging.

void JurvanServiceProviderListViewController::pullTableViewToRefresh()
{
    // A request to refresh while one is running is ignored, so the list is not fetched twice at
    // once.
    if (m_paged.isRefreshing())
        return;
    // Before the list has shown rows there is no pull-to-refresh header to go through.
    if (!m_paged.header()) {
        m_paged.refresh();
        return;
    }
    m_paged.pullTableViewToRefresh();
}

// The rules keep their "no more" through a failed first page.
void JurvanServiceProviderListViewController::resetTableRefreshSubview()
{
    m_paged.resetTableRefreshSubview();
    m_paged.setIsNoMore(rowRules().isNoMore());
    m_bar->restoreRefresh();
}


void JurvanServiceProviderListViewController::scrollViewDidScroll(pf::ScrollView *)
{
    m_paged.scrollViewDidScroll(m_tableView);
}

void JurvanServiceProviderListViewController::scrollViewDidEndDragging(pf::ScrollView *, bool)
{
    m_paged.scrollViewDidEndDragging(m_tableView);
}

// Table.

void JurvanServiceProviderListViewController::tableViewWillDisplayCell(pf::TableView *tableView,
                                                                       pf::TableViewCell *cell,
                                                                       const pf::IndexPath &indexPath)
{
    Q_UNUSED(tableView);
    cell->setBackgroundColor(Qt::white);
    // Hands the row to the paging helper, which got the last-row test and the next-page action in
    // the constructor.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void JurvanServiceProviderListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto provider = rowRules().providerAt(indexPath.row());
    if (!provider)
        return;
    // The map opens for a category with lbs and a provider with both coordinates; everything else
    // goes to the detail page. A latitude of "31.2" with an empty longitude therefore opens the
    // detail page.
    if (m_category && m_category->lbs && hasPosition(*provider))
        showMapDetailViewWithServiceProvider(provider);
    else
        showSPdetailViewWithServiceProvider(provider);
}

// Opening a provider.

void JurvanServiceProviderListViewController::showSPdetailViewWithServiceProvider(
    const ServiceProviderListRules::Provider &provider)
{
    // Made without a known favourite state, so the page asks the server for it when it loads.
    FramePresenter::push(std::make_unique<JurvanSPDetailViewController>(provider), this);
}

void JurvanServiceProviderListViewController::showMapDetailViewWithServiceProvider(
    const ServiceProviderListRules::Provider &provider)
{
    auto map = ScreenByName::make(DetailMapClassName);
    if (!map)
        return;
    ScreenByName::set(map.get(), "serviceProvider", QVariant::fromValue(pf::CodingPtr(provider)));
    QVariantList spArray;
    // The map gets all the rows loaded so far, in list order, next to the chosen provider set
    // above.
    for (const auto &listed : rowRules().providers())
        spArray.append(QVariant::fromValue(pf::CodingPtr(listed)));
    ScreenByName::set(map.get(), "spArray", spArray);
    map->setTitle(MapTitle);
    FramePresenter::push(std::move(map), this);
}

void JurvanServiceProviderListViewController::mapViewControllerDidSelectData(JVMapBaseViewController *,
                                                                             const pf::CodingPtr &data)
{
    // Data that is not a provider casts to null and is ignored. A pin leads straight to the map
    // screen, without the checks made for a table row.
    if (auto provider = std::dynamic_pointer_cast<JurvanServiceProvider>(data))
        showMapDetailViewWithServiceProvider(provider);
}

// Phone and call counts.

void JurvanServiceProviderListViewController::serviceProviderPhoneDidCall(const pf::Notification &notification)
{
    // A redraw is queued when raiseCallCount reports a change. Passing false leaves the pins
    // alone, since a call count does not move them.
    if (rowRules().raiseCallCount(notification.object().toString()))
        queueDisplay(false);
}
