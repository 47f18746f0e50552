/*
 * Lets the user pick a region from a nearby list or a search, then has the server confirm the
 * choice. Loading the view asks for a location and then for the first nearby page, with or without
 * coordinates. Each list has its own store and its own paging in m_pages, while m_data holds the
 * rows on screen. Replies pass through requestPage and disposePage, which append to the store and
 * reload the table if that list is shown. A tapped row goes through a question, the server call
 * and a comparison before the delegate is told.
 */
#include "ViewControllers/Settings/JurvanRegionsListViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Settings/JurvanRegionsCalls.h"
#include "ViewControllers/Settings/JurvanRegionsListViewControllerDelegate.h"
#include "ViewControllers/Settings/JurvanRegionsPage.h"
#include "ViewControllers/SingleCheckList/JurvanSelectedTableViewCell.h"
#include "ViewControllers/SingleCheckList/SearchBarView.h"

#include <algorithm>

JV_REGISTER_VIEW_CONTROLLER(JurvanRegionsListViewController)

namespace {

const QString kCellIdentifier = QStringLiteral("CellIdentifier");
const QColor kRetryColor(0, 121, 255);
constexpr qreal kNoDataImageSide = 75;
constexpr qreal kNoDataImageTop = 100;
constexpr qreal kRetryGap = 30;
constexpr double kDistanceFilterMetres = 100;

using Status = pf::LocationServices::AuthorizationStatus;

} // namespace

JurvanRegionsListViewController::JurvanRegionsListViewController(const QString &nibName, QObject *parent)
    : JurvanSingleCheckListViewController(nibName, parent),
      m_pages([this](List list) { return pagingHooks(list); })
{
    setTitle(ListTitle);
    setTableDataSource(this);
    setTableDelegate(this);
}

// The manager reports to this screen as its delegate, so updates are stopped before the screen
// goes away.
JurvanRegionsListViewController::~JurvanRegionsListViewController()
{
    if (m_locationManager)
        m_locationManager->stopUpdatingLocation();
}

// The first pages go out from the screen, which knows where and what it looks for.
PagedTableList::Hooks JurvanRegionsListViewController::pagingHooks(List list)
{
    // The hooks only capture the screen and the list; m_pages and m_data are read when a hook
    // runs, so they give the cursor and row count of that moment. A further page is asked for
    // without a progress alert. The last hook picks out the final row: with 30 regions that is row
    // 29, and with none it matches no row.
    return {{},
            [this, list] { requestPage(list, m_locationStr, m_pages.of(list).next(), false); },
            {},
            [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_data.size() - 1; }};
}

// Accepts only the ASCII digits 0 to 9, so "12" passes while "12a" and full-width digits do not.
// The empty check is needed because all_of is true for an empty text.
bool JurvanRegionsListViewController::isDecimalAppId(const QString &appId)
{
    return !appId.isEmpty()
        && std::all_of(appId.cbegin(), appId.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A delegate set on the screen wins over the application's. The cast goes from QObject to an
// interface, so it gives nullptr when there is no object or when the object does not implement
// that interface; callers have to check.
JurvanRegionsListViewControllerDelegate *JurvanRegionsListViewController::delegate() const
{
    QObject *object = m_delegate ? m_delegate.data() : JurvanAppDelegateServices::current()->regionsListDelegate();
    return dynamic_cast<JurvanRegionsListViewControllerDelegate *>(object);
}

// Building the screen ---------------------------------------------------------------------------

void JurvanRegionsListViewController::loadView()
{
    // The two steps below use the base's search bar and table, so the base's loadView has to run
    // first.
    JurvanSingleCheckListViewController::loadView();
    loadBackgroundViewWhenNoDataShow();
    loadTableFooterView();
}

void JurvanRegionsListViewController::loadBackgroundViewWhenNoDataShow()
{
    // The page for "no data" covers everything from the search bar's top down: a view 568 high
    // with the bar at 64 gives a height of 504.
    const qreal top = searchBarView()->frame().top();
    m_backView = new pf::View(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
    m_backView->setBackgroundColor(view()->backgroundColor());
    m_backView->setUserInteractionEnabled(true);
    const qreal width = m_backView->bounds().width();
    auto *image = new pf::ImageView(QRectF((width - kNoDataImageSide) / 2, kNoDataImageTop, kNoDataImageSide,
                                           kNoDataImageSide),
                                    m_backView);
    image->setImage(pf::ImageCatalog::shared().named(QStringLiteral("Image_NODATA")));
    auto *retry = new pf::Button(pf::Button::Type::System, m_backView);
    retry->setTitle(RetryTitle);
    retry->setTitleColor(kRetryColor);
    retry->sizeToFit();
    // setCenter takes the middle of the button, hence the added half height. The image ends at 100
    // + 75 = 175, so a button 30 high is centred at 175 + 30 + 15 = 220 and its top edge is 30
    // below the image.
    retry->setCenter(QPointF(width / 2, image->frame().bottom() + kRetryGap + retry->bounds().height() / 2));
    retry->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonClick(); });
    view()->addSubview(m_backView);
}

void JurvanRegionsListViewController::loadTableFooterView()
{
    // Both pagers are attached to the same table, each with its own footer. The scroll and footer
    // callbacks further down go to m_pages.shown(), so only the list on screen reacts to them.
    for (PagedTableList *pages : {&m_pages.of(List::Nearby), &m_pages.of(List::Search)}) {
        pages->attach(tableView(), view());
        pages->loadFooter(kFooterHeight);
    }
}

void JurvanRegionsListViewController::viewDidLoad()
{
    JurvanSingleCheckListViewController::viewDidLoad();
    addObservers();
    // Table, search bar and retry page all stay hidden until a reply decides which of them to
    // show.
    hideAllView(true);
    getLocation();
}

void JurvanRegionsListViewController::addObservers()
{
    // A second registration would show the failure toast twice for one failed start-up.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanAppDelegateDidFailedStartupNotification,
                                                        [this](const pf::Notification &) {
                                                            JVSDUtilitiesToast::showToastInView(
                                                                view(), StartupFailedText,
                                                                JVSDUtilitiesToast::kDefaultSeconds,
                                                                JVSDUtilitiesToast::kGravityCenter);
                                                        });
}

// Locating ---------------------------------------------------------------------------------------

void JurvanRegionsListViewController::getLocation()
{
    if (!m_locationManager) {
        m_locationManager = new pf::LocationManager(this);
        m_locationManager->setDesiredAccuracy(0);
        m_locationManager->setDistanceFilter(kDistanceFilterMetres);
        m_locationManager->setDelegate(this);
    }
    if (pf::LocationManager::authorizationStatus() == Status::NotDetermined)
        m_locationManager->requestAlwaysAuthorization();
    // Only an authorised manager ever reports, so anything else goes on without a location.
    const Status status = pf::LocationManager::authorizationStatus();
    if (pf::LocationManager::locationServicesEnabled()
        && (status == Status::AuthorizedAlways || status == Status::AuthorizedWhenInUse)) {
        showAlertViewWithMessage(LocatingMessage);
        m_locationManager->startUpdatingLocation();
    } else {
        // Without an earlier fix m_locationStr is still null, and the request then goes out
        // without a location.
        fetchDataWithLBS(m_locationStr);
    }
}

void JurvanRegionsListViewController::locationManagerDidUpdateLocations(pf::LocationManager *manager,
                                                                        const QList<pf::Location> &locations)
{
    // Only the first fix counts. An empty report is skipped without setting the flag, so the next
    // one can still be used.
    if (m_hasLocation || locations.isEmpty())
        return;
    hideAlertView();
    const pf::Location &location = locations.first();
    // Longitude comes first: longitude 116.4 and latitude 39.9 give "116.400000,39.900000".
    m_locationStr = QString::asprintf("%f,%f", location.longitude, location.latitude);
    fetchDataWithLBS(m_locationStr);
    m_hasLocation = true;
    manager->stopUpdatingLocation();
}

void JurvanRegionsListViewController::locationManagerDidFail(pf::LocationManager *manager)
{
    // Stopped, so that a second failure does not fetch the list twice.
    manager->stopUpdatingLocation();
    hideAlertView();
    fetchDataWithLBS(m_locationStr);
}

// Pages ------------------------------------------------------------------------------------------

void JurvanRegionsListViewController::fetchDataWithLBS(const QString &lbs)
{
    // The alert is closed by the reply handler in requestPage, which is what the true below asks
    // for.
    showAlertViewWithMessage(LoadingMessage);
    requestFirstPage(List::Nearby, lbs, true);
}

void JurvanRegionsListViewController::requestFirstPage(List list, const QString &lbs, bool showsProgress)
{
    // The refresh comes before the request because requestPage records the paging generation as it
    // stands when the request is sent. It also marks the list as refreshing, by which disposePage
    // recognises a first page.
    m_pages.of(list).refresh();
    requestPage(list, lbs, QString(), showsProgress);
}

void JurvanRegionsListViewController::requestPage(List list, const QString &lbs, const QString &offset,
                                                  bool showsProgress)
{
    QPointer<JurvanRegionsListViewController> self(this);
    // The generation is captured at sending time and compared when the reply arrives. A reply from
    // before a later refresh is thus dropped instead of being appended to the new list, and one
    // that outlives the screen finds self null.
    auto done = [self, list, showsProgress, sent = m_pages.of(list).pagingGeneration()](
                    const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (!self || !self->m_pages.of(list).isPagingGenerationCurrent(sent))
            return;
        if (list == List::Nearby)
            self->disposeRegionsData(reply, error);
        else
            self->disposeSearchRegionsData(reply, error);
        if (showsProgress)
            self->hideAlertView();
    };
    // A search page takes m_searchText at this moment, so the text has to be stored before the
    // request is made; later pages of the same search read it again.
    setActiveOperation(list == List::Nearby ? JurvanRegionsCalls::regions(lbs, offset, std::move(done))
                                            : JurvanRegionsCalls::search(m_searchText, lbs, offset, std::move(done)));
}

void JurvanRegionsListViewController::disposeRegionsData(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    disposePage(List::Nearby, reply, error);
}

void JurvanRegionsListViewController::disposeSearchRegionsData(const QJsonValue &reply,
                                                               const std::optional<pf::Error> &error)
{
    disposePage(List::Search, reply, error);
}

void JurvanRegionsListViewController::disposePage(List list, const QJsonValue &reply,
                                                  const std::optional<pf::Error> &error)
{
    // Each list is collected in its own store, so a reply for the list that is not on screen is
    // kept without disturbing the visible rows.
    RegionList &regions = list == List::Nearby ? m_originalData : m_searchData;
    const bool inView = m_pages.isShown(list);
    // Only a first page's reply comes while its list refreshes: an earlier one is dropped.
    PagedTableList &pages = m_pages.of(list);
    pages.isRefreshing() ? pages.resetTableRefreshSubview() : pages.resetTableDragFooterView();
    if (!error) {
        const JurvanRegionsPage page = JurvanRegionsPage::fromReply(reply);
        // The cursor is taken over even from a page without items, so the pager does not go on
        // with the old one.
        pages.setNext(page.next);
        if (page.hasItems) {
            // The store grows page by page: two pages of 30 leave 60 regions, and the table is
            // reloaded with all of them.
            regions.append(page.regions);
            // After this reply's own handling; a list the user has left since is not shown.
            pf::MainQueue::post(this, [this, list] {
                if (m_pages.isShown(list))
                    reloadTableViewWithArray(list == List::Nearby ? m_originalData : m_searchData);
            });
        }
    }
    // The retry page appears only when the list on screen has nothing at all. A later page that
    // fails leaves the rows already loaded in place.
    if (inView && regions.isEmpty())
        hideTableView(true);
}

void JurvanRegionsListViewController::buttonClick()
{
    // Hides the retry page as well, so only the progress alert is seen while the list loads. The
    // location found earlier is used again; no new one is requested.
    hideAllView(true);
    // The retry shows the nearby list from its first page, so what it held is not shown twice.
    m_pages.setSearching(false);
    m_originalData.clear();
    fetchDataWithLBS(m_locationStr);
}

// Rows -------------------------------------------------------------------------------------------

void JurvanRegionsListViewController::reloadTableViewWithArray(const RegionList &regions)
{
    // The rows are read from m_data only, so a page appended to a store does not change the row
    // count until this method reloads the table.
    m_data = regions;
    hideTableView(false);
    // The old index refers to the former rows and would mark the wrong region, so it is cleared
    // and the user's region is looked up again in the new ones.
    m_selectedRow.reset();
    tableView()->reloadData();
    if (PerAppSettings::hasUsedApp())
        selectRegion(currentUserRegion(), false);
}

std::shared_ptr<JurvanRegion> JurvanRegionsListViewController::currentUserRegion()
{
    const std::shared_ptr<JurvanUser> user = JurvanSDLibraryAccount::getCurrentUser();
    return user ? user->region : nullptr;
}

void JurvanRegionsListViewController::selectRegion(const std::shared_ptr<JurvanRegion> &region, bool animated)
{
    if (!region)
        return;
    // Regions are compared by value, since the user's record and the one in the list are separate
    // objects; null entries are passed over. A region that is not among the loaded pages leaves
    // the selection empty.
    const auto found = std::find_if(m_data.cbegin(), m_data.cend(),
                                    [&region](const auto &candidate) { return candidate && *candidate == *region; });
    if (found == m_data.cend())
        return;
    // The distance from the start is the row number: a match on the third entry gives 2.
    m_selectedRow = int(found - m_data.cbegin());
    tableView()->selectRowAtIndexPath(pf::IndexPath(0, *m_selectedRow), animated, pf::TableView::ScrollPosition::None);
}

int JurvanRegionsListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_data.size());
}

pf::TableViewCell *JurvanRegionsListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                   const pf::IndexPath &indexPath)
{
    // The static cast relies on this identifier being used only for the cell class created just
    // below.
    auto *cell = static_cast<JurvanSelectedTableViewCell *>(table->dequeueReusableCell(kCellIdentifier));
    if (!cell) {
        cell = new JurvanSelectedTableViewCell(JurvanSelectedTableViewCell::Style::Subtitle, kCellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    // value() yields a null pointer for a row outside the list, where operator[] would be out of
    // bounds.
    cell->setRegion(m_data.value(indexPath.row()));
    return cell;
}

void JurvanRegionsListViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *,
                                                               const pf::IndexPath &indexPath)
{
    m_pages.shown().tableViewWillDisplayCell(indexPath);
}

qreal JurvanRegionsListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

// Switches between the list and the retry page: one is shown exactly when the other is hidden.
void JurvanRegionsListViewController::hideTableView(bool hidden)
{
    tableView()->setHidden(hidden);
    searchBarView()->setHidden(hidden);
    m_backView->setHidden(!hidden);
}

// Unlike hideTableView, this gives the retry page the same state as the table. It is called with
// true to blank the screen while something loads; false would show the list and the retry page
// together.
void JurvanRegionsListViewController::hideAllView(bool hidden)
{
    tableView()->setHidden(hidden);
    searchBarView()->setHidden(hidden);
    m_backView->setHidden(hidden);
}

// Loading more -----------------------------------------------------------------------------------

void JurvanRegionsListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // Asked anew on each event, because the shown list changes when a search begins or ends.
    m_pages.shown().scrollViewDidScroll(scrollView);
}

void JurvanRegionsListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_pages.shown().scrollViewDidEndDragging(scrollView);
}

bool JurvanRegionsListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_pages.shown().refreshFooterDataSourceIsLoading(view);
}

void JurvanRegionsListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_pages.shown().refreshFooterDidTriggerRefresh(view);
}

// Searching --------------------------------------------------------------------------------------

void JurvanRegionsListViewController::singleCheckListViewControllerDidSearchWithText(JurvanSingleCheckListViewController *,
                                                                                     const QString &text)
{
    m_pages.setSearching(false);
    reloadTableViewWithText(text);
}

void JurvanRegionsListViewController::reloadTableViewWithText(const QString &text)
{
    // Stored before anything is requested, because requestPage reads the search text from the
    // member.
    m_searchText = text;
    if (text.isEmpty()) {
        // Back to the nearby list, with its own paging.
        m_pages.setSearching(false);
        reloadTableViewWithArray(m_originalData);
        return;
    }
    // disposePage only appends, so without this the new hits would follow those of the previous
    // search. m_data is left alone, so the old rows stay on screen until the reply comes.
    m_searchData.clear();
    m_pages.setSearching(true);
    // A search runs without the progress alert, unlike the first nearby page.
    requestFirstPage(List::Search, m_locationStr, false);
}

// Choosing ---------------------------------------------------------------------------------------

bool JurvanRegionsListViewController::tableViewWillSelectRowAtIndexPath(const pf::IndexPath &indexPath) const
{
    // An empty m_selectedRow differs from every row number, so any row may be chosen then. With
    // row 3 selected, another tap on row 3 is refused and no second question appears.
    return m_selectedRow != indexPath.row();
}

void JurvanRegionsListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanRegion> region = m_data.value(indexPath.row());
    if (!region || !tableViewWillSelectRowAtIndexPath(indexPath))
        return;
    // Recorded before the user has answered; cancelling leads to restoreSelection, which needs
    // this index to deselect the row.
    m_selectedRow = indexPath.row();
    confirmRegion(region);
}

void JurvanRegionsListViewController::confirmRegion(const std::shared_ptr<JurvanRegion> &region)
{
    const QString appId = WelmAppInfoManager::defaultManager().appId();
    // With current app id "12", a region of app "12" brings the plain question and one of app "15"
    // the warning about another app. A null current id counts as the same app.
    const bool sameApp = appId.isNull() || appId == region->appId;
    // The alert's buttons may be tapped after the screen has gone, so both handlers go through the
    // guarded pointer.
    QPointer<JurvanRegionsListViewController> self(this);
    const BlockAlert::ButtonItem cancel{sameApp ? QStringLiteral("否") : QStringLiteral("取消"), [self] {
                                            if (self)
                                                self->restoreSelection();
                                        }};
    const BlockAlert::ButtonItem confirm{sameApp ? QStringLiteral("是") : QStringLiteral("确定"), [self, region] {
                                             if (self)
                                                 self->setRegion(region);
                                         }};
    BlockAlert::show(QString(), sameApp ? SameAppQuestion : OtherAppWarning, cancel, {confirm});
}

void JurvanRegionsListViewController::restoreSelection()
{
    // The rejected row is deselected while its index is still known; after that the user's stored
    // region is marked again if it is in the list.
    if (m_selectedRow)
        tableView()->deselectRowAtIndexPath(pf::IndexPath(0, *m_selectedRow), false);
    m_selectedRow.reset();
    if (PerAppSettings::hasUsedApp())
        selectRegion(currentUserRegion(), false);
}

void JurvanRegionsListViewController::setRegion(const std::shared_ptr<JurvanRegion> &region)
{
    JVSDUtilitiesToast::showToastInView(view(), SettingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanRegionsListViewController> self(this);
    // The tapped region travels with the callback, so that the server's answer can be compared
    // with what was asked for.
    setActiveOperation(JurvanRegionsCalls::setRegion(
        region->regionId, ReplyReading::handing(&ReplyReading::record<JurvanRegion>,
                                                [self, region](const std::shared_ptr<JurvanRegion> &confirmed) {
                                                    if (self)
                                                        self->disposeSetRegionData(confirmed, region);
                                                })));
}

void JurvanRegionsListViewController::disposeSetRegionData(const std::shared_ptr<JurvanRegion> &confirmed,
                                                           const std::shared_ptr<JurvanRegion> &selectedRegion)
{
    // The answer counts only if it names a region, equals the tapped one and carries an app id
    // made of digits. Anything else takes the toast away and shows an alert; the delegate is not
    // told.
    if (!confirmed || !selectedRegion || !(*confirmed == *selectedRegion) || !isDecimalAppId(confirmed->appId)) {
        JVSDUtilitiesToast::removeToastFromParentView();
        JVSDUtilitiesAlerts::alertErrorMessage(SetFailedText);
        return;
    }
    auto &center = pf::NotificationCenter::defaultCenter();
    // Setting a region again before a start-up has finished must not leave two observers, so the
    // former one is removed first.
    center.removeObserver(this, JurvanAppDelegateDidFinishStartupNotification);
    // In place before the delegate is called, so a start-up that finishes within that call is
    // still noticed.
    center.addObserver(this, JurvanAppDelegateDidFinishStartupNotification,
                       [this](const pf::Notification &notification) { appDelegateDidFinishStartup(notification); });
    // Passes on the server's record, not the one from the tapped row. Without a delegate nothing
    // further happens here.
    if (JurvanRegionsListViewControllerDelegate *chosen = delegate())
        chosen->regionsListViewControllerDidSelectRegion(this, confirmed);
}

// Progress alerts --------------------------------------------------------------------------------

void JurvanRegionsListViewController::showAlertViewWithMessage(const QString &message)
{
    // Only one progress alert is tracked. Overwriting m_alertView while another is open would
    // leave that one with nothing to close it.
    hideAlertView();
    m_alertView = BlockAlert::show(QString(), message, {}, {});
}

void JurvanRegionsListViewController::hideAlertView()
{
    // Does nothing when no alert is open, so callers need not check first.
    if (m_alertView)
        m_alertView->dismissWithClickedButtonIndex(-1, true);
    m_alertView = nullptr;
}
