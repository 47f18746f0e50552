/*
 * Runs a user's home screen as a grouped table whose rows come from m_rows and whose top is one of
 * two interchangeable headers. The table takes its content from m_rows, which calls back through
 * dataSourceDidBeginReload into the reloadDataSource that subclasses override. A user fetched by
 * getUserInfo is stored in m_user, and userDidArrive then posts reloadTableView, which rebuilds
 * rows and header from it. Storing a user with setUser redraws nothing by itself; reloadTableView
 * has to follow.
 */
#include "ViewControllers/UserHome/UserHomeBaseViewController.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

#include <QPointer>

bool UserHomeBaseViewController::usesRegionHeader(const QString &portalId, bool supportMultiRegion)
{
    return !portalId.isEmpty() || supportMultiRegion;
}

UserHomeBaseViewController::UserHomeBaseViewController(QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
    m_rows.setDelegate(this);
}

UserHomeBaseViewController::~UserHomeBaseViewController()
{
    // m_rows dies with this object while the table may live on, so the table must let go of it
    // first. There may also be no table, hence the check.
    if (pf::TableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

std::shared_ptr<JurvanSection> UserHomeBaseViewController::sectionDataSourceForSection(qint64 section) const
{
    return m_rows.sectionDataSourceForSection(section);
}

std::shared_ptr<JurvanRow> UserHomeBaseViewController::rowDataSourceForIndexPath(const pf::IndexPath &indexPath) const
{
    return m_rows.rowDataSourceForIndexPath(indexPath);
}

void UserHomeBaseViewController::loadNavigationBar()
{
    JurvanTableViewController::loadNavigationBar();
    m_homeButton = new pf::Button;
    m_homeButton->setFrame(QRectF(272, 0, 44, 44));
    m_homeButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(HomeButtonImage));
    // The call is virtual, so a subclass only overrides navigationRightButtonTapped and need not
    // touch the button.
    m_homeButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_homeButton);
}

void UserHomeBaseViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setContentInset(QMarginsF(0, 0, 0, kTableBottomInset));
    table->setAllowsSelection(true);
    // Both roles go to m_rows, not to this controller, which takes part as the delegate of m_rows.
    table->setDataSource(&m_rows);
    table->setDelegate(&m_rows);
}

// The table's scrolling waits for the swipe-back to fail, so a sideways drag leaves the screen.
void UserHomeBaseViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // Without a swipe recognizer the table simply scrolls without waiting.
    if (pf::PanGestureRecognizer *swipe = panGestureRecognizerForPopViewController())
        tableView()->panGestureRecognizer()->requireGestureRecognizerToFail(swipe);
}

void UserHomeBaseViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    reloadDataSource(*dataSource);
}

void UserHomeBaseViewController::reloadTableView()
{
    // The sections are rebuilt before the table reads them; in the other order it would show the
    // old ones.
    m_rows.reloadDataSource();
    tableView()->reloadData();
    JurvanUserHomeTableHeaderView *shown = header();
    // m_user can still be null here, before a fetch has succeeded; the name is then empty.
    shown->setUser(m_user, m_user ? m_user->userName : QString());
    // Given again, so the table lays the header out at its new height.
    tableView()->setTableHeaderView(shown);
}

JurvanUserHomeTableHeaderView *UserHomeBaseViewController::header()
{
    // The choice is made anew at each call, so a changed configuration switches headers on the
    // next reload. The header not in use stays in its slot for when the choice returns.
    const bool withRegion =
        usesRegionHeader(BuildSettings::portalId(), WelmAppInfoManager::defaultManager().supportMultiRegion());
    QPointer<JurvanUserHomeTableHeaderView> &slot = withRegion ? m_regionTableHeaderView : m_tableHeaderView;
    // A QPointer turns null when its view is deleted, so a destroyed header is made again here.
    if (!slot)
        slot = makeHeader(withRegion);
    m_shownHeader = slot;
    return slot;
}

JurvanUserHomeTableHeaderView *UserHomeBaseViewController::makeHeader(bool withRegion)
{
    JurvanUserHomeTableHeaderView *made =
        withRegion ? new JurvanUserHomeRegionTableHeaderView : new JurvanUserHomeTableHeaderView;
    // Set once, when the header is made. header() hands the same view out again without repeating
    // this, so a subclass's later changes are not reset here.
    made->setButtonsHidden(true);
    made->setAccessoryType(0);
    made->setDelegate(this);
    auto *tap = new pf::TapGestureRecognizer(made);
    tap->addAction([this](pf::GestureRecognizer *) { tableHeaderViewTapped(); });
    made->addGestureRecognizer(tap);
    made->setUserInteractionEnabled(true);
    return made;
}

void UserHomeBaseViewController::getUserInfo()
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The reply can come after the controller is gone, so the callback holds a guarded pointer
    // instead of this.
    QPointer<UserHomeBaseViewController> self(this);
    auto operation = JurvanSDLibraryProfile::getUserInfoWithUserId(m_userId, QVariant(), [self](const QVariantMap &result) {
        // Comes before the guard is tested, so the busy toast goes away even when the controller
        // no longer exists.
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!self)
            return;
        // An error shows the failure toast and leaves m_user as it was. A reply with neither an
        // error nor a user changes nothing beyond removing the busy toast.
        if (result.contains(JurvanSDLibraryProfile::ErrorKey)) {
            PRINT_FAILURE_DIAGNOSTIC(result.value(JurvanSDLibraryProfile::ErrorKey).value<pf::Error>().localizedDescription());
            JVSDUtilitiesToast::showToastInView(self->view(), FetchFailedText, kFailureSeconds,
                                                JVSDUtilitiesToast::kGravityCenter);
            return;
        }
        if (auto user = result.value(JurvanSDLibraryProfile::DataKey).value<std::shared_ptr<JurvanUser>>()) {
            self->m_user = user;
            self->userDidArrive();
        }
    });
    // Held weakly: prepareForPopover can cancel the fetch while the operation is alive, and finds
    // null once it has been released.
    m_getUserInfoOperation = operation;
    setActiveOperation(operation);
}

void UserHomeBaseViewController::userDidArrive()
{
    // Posting lets the reply callback finish before the table is rebuilt. An override that neither
    // calls this version nor reloads by itself leaves the new user stored but not drawn.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void UserHomeBaseViewController::headerViewDidTapCheckinButton(JurvanUserHomeTableHeaderView *)
{
    PRINT_FAILURE_DIAGNOSTIC(QString());
}

void UserHomeBaseViewController::headerViewDidTapCreditButton(JurvanUserHomeTableHeaderView *)
{
    PRINT_FAILURE_DIAGNOSTIC(QString());
}

void UserHomeBaseViewController::prepareForPopover()
{
    JurvanTableViewController::prepareForPopover();
    if (auto operation = m_getUserInfoOperation.lock())
        operation->cancel();
}
