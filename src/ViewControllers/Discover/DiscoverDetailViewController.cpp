/*
 * Runs a paged list of users for one discover entry. Loading the view either requests the first
 * page at once or, for the nearby entry, starts the locator and requests it when a position
 * arrives. Replies go through the list rules, whose outcome decides between a toast, a reload and
 * a jump to the top. The rules' paging state is shared with the footer helper, which asks for
 * further pages. A ticket number ties each reply to the visit that asked for it, so leaving the
 * screen invalidates whatever is still running.
 */
#include "ViewControllers/Discover/DiscoverDetailViewController.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Discover/NearbyLocator.h"
#include "ViewControllers/Shared/Chat/ChatRowCells.h"
#include "ViewControllers/Shared/Chat/ChatUserOpener.h"
#include "ViewControllers/Shared/Chat/SendMessageAccessory.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(DiscoverDetailViewController)

namespace {

constexpr float kPeopleToastSeconds = 2;

} // namespace

// Members are initialised in their declared order: the entry first, as the rules read its show
// type, then the rules, as the footer helper is built on their paging. The helper's first callback
// requests the next page behind a busy toast, and its second one tells whether an index path is
// the last row loaded.
DiscoverDetailViewController::DiscoverDetailViewController(std::shared_ptr<JurvanDiscover> discover, QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Plain, parent),
      m_discover(std::move(discover)),
      m_list(m_discover ? m_discover->showType : std::nullopt),
      m_paged({{},
               [this] {
                   JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
                   requestPage(Page::Next);
               },
               {}, [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_list.count() - 1; }},
              m_list.paging())
{
    setHidesBottomBarWhenPushed(true);
}

DiscoverDetailViewController::~DiscoverDetailViewController()
{
    if (const auto running = m_operation.lock())
        running->cancel();
    // The alert can outlive the screen, so it must not keep it as its delegate.
    if (m_activeAlert)
        m_activeAlert->setDelegate(nullptr);
}

// Without an entry this is false, so the locating code may rely on the entry being there.
bool DiscoverDetailViewController::isNearby() const
{
    return m_discover && m_discover->typeId == NearbyTypeId;
}

void DiscoverDetailViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorColor(skinColor(SkinPalette::k));
    m_paged.attach(table, view());
    // The footer has to be loaded before its texts are set, since footer() is dereferenced right
    // below.
    m_paged.loadFooter(kFooterHeight);
    // Three texts come back for every show type, a missing one included, so the fixed indexes 0 to
    // 2 stay in range.
    const QStringList texts = DiscoverPeopleRules::footerTexts(m_discover ? m_discover->showType : std::nullopt);
    m_paged.footer()->setCustomization({{JVDragFooterViewCustomTextKeyNormal, texts.at(0)},
                                {JVDragFooterViewCustomTextKeyPulling, texts.at(1)},
                                {JVDragFooterViewCustomTextKeyLoading, texts.at(2)},
                                {JVDragFooterViewCustomColorKeyAllState, FooterTextColor},
                                {JVDragFooterViewCustomFontKeyAllState, pf::Font::system(kFooterFontSize)}});
}

void DiscoverDetailViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // The nearby list waits for a position before its first request. Without an entry nothing is
    // requested, because requestPage reads the entry's type.
    if (isNearby())
        startLocating();
    else if (m_discover)
        fetchFirstPage();
}

void DiscoverDetailViewController::viewWillAppear(bool animated)
{
    JurvanTableViewController::viewWillAppear(animated);
    // The callback captures this screen, so observing is paired with stopObserving when the view
    // goes away.
    SendMessageAccessory::observe(this, tableView(), [this](int row) { return m_list.userAt(row); });
}

void DiscoverDetailViewController::viewWillDisappear(bool animated)
{
    JurvanTableViewController::viewWillDisappear(animated);
    SendMessageAccessory::stopObserving(this);
}

void DiscoverDetailViewController::prepareForPopover()
{
    // The ticket moves before the cancel, so a completion that the cancel itself sets off already
    // counts as outdated.
    ++m_ticket;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (m_locator)
        m_locator->stop();
    if (const auto running = m_operation.lock())
        running->cancel();
    JurvanTableViewController::prepareForPopover();
}

void DiscoverDetailViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    // Running the teardown again also drops and cancels a request started after the first run.
    prepareForPopover();
}

void DiscoverDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, kPeopleToastSeconds, JVSDUtilitiesToast::kGravityCenter);
}

// Locating ---------------------------------------------------------------------------------------

void DiscoverDetailViewController::startLocating()
{
    // The locator is a child of this screen and is deleted with it. The signals are connected
    // before start(), so that one emitted during that call is not missed.
    m_locator = new NearbyLocator(this);
    connect(m_locator, &NearbyLocator::locatingStarted, this, [this] {
        JVSDUtilitiesToast::showToastInView(view(), NearbyLocationRules::LocatingText,
                                            JVSDUtilitiesToast::kGravityCenter);
    });
    connect(m_locator, &NearbyLocator::located, this, [this] {
        JVSDUtilitiesToast::removeToastFromParentView();
        // A position that arrives while a request is still alive does not start a second first
        // page.
        if (!m_operation.lock())
            fetchFirstPage();
    });
    connect(m_locator, &NearbyLocator::noLocation, this, [this] {
        JVSDUtilitiesToast::removeToastFromParentView();
        showNoLocationAlert();
    });
    connect(m_locator, &NearbyLocator::settingsNeeded, this, &DiscoverDetailViewController::showSettingsAlert);
    connect(m_locator, &NearbyLocator::refused, this, &DiscoverDetailViewController::navigationLeftButtonTapped);
    m_locator->start();
}

void DiscoverDetailViewController::showSettingsAlert(NearbyLocationRules::Step step)
{
    // One alert at a time: a further step reported while one is up is ignored.
    if (m_activeAlert)
        return;
    const QString message = step == NearbyLocationRules::Step::AlertServicesOff
        ? NearbyLocationRules::ServicesOffMessage
        : NearbyLocationRules::NotAuthorizedMessage;
    auto *alert = new pf::AlertView(NearbyLocationRules::AlertTitleFormat.arg(m_discover->name), message, this, OkTitle);
    // The tag is how the dismissal handler tells this alert, which leaves the screen whichever
    // button closes it, from the warning that offers another try.
    alert->setTag(kLocationAlertTag);
    m_activeAlert = alert;
    alert->show();
}

void DiscoverDetailViewController::showNoLocationAlert()
{
    if (!m_activeAlert)
        m_activeAlert = JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(NearbyLocationRules::NoLocationText, this);
}

// The settings alert and "取消" on the warning leave; "好的" on the warning tries again.
void DiscoverDetailViewController::didDismissWithButtonIndex(pf::AlertView *alert, int index)
{
    // Cleared before anything else, because a retry may end in another alert, and both alert
    // methods do nothing while this pointer is set.
    m_activeAlert = nullptr;
    if (alert->tag() == kLocationAlertTag || index == alert->cancelButtonIndex()) {
        navigationLeftButtonTapped();
        return;
    }
    if (m_locator)
        m_locator->retry();
}

// Pages ------------------------------------------------------------------------------------------

void DiscoverDetailViewController::fetchFirstPage()
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    requestPage(Page::First);
}

void DiscoverDetailViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    // Once paging has ended, a pull on the footer is ignored here and never reaches the helper.
    if (m_list.paging().canFetchMore())
        m_paged.refreshFooterDidTriggerRefresh(view);
}

bool DiscoverDetailViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

void DiscoverDetailViewController::requestPage(Page page)
{
    // A first page does not use the stored cursor, so fetching it starts the list over.
    const QString offset = page == Page::First ? QStringLiteral("") : m_list.paging().next();
    // The position is read anew for each request, so a later page carries what the locator holds
    // at that time.
    const QString location = m_locator ? m_locator->locationText() : QString();
    QPointer<DiscoverDetailViewController> self(this);
    // The callback holds a guarded pointer and a copy of the ticket. A request made at ticket 0
    // whose screen then leaves finds ticket 1, and its reply is dropped; a deleted screen leaves
    // the pointer null.
    auto operation = JurvanSDLibraryDiscover::getDiscoverUsersWithType(
        m_discover->typeId, offset, location, QVariant(), [self, page, ticket = m_ticket](const QVariantMap &result) {
            if (self && self->m_ticket == ticket)
                self->pageAnswered(page, result);
        });
    // This is a weak reference: it lets the screen cancel a running request without keeping a
    // finished one alive.
    m_operation = operation;
    setActiveOperation(operation);
}

void DiscoverDetailViewController::pageAnswered(Page page, const QVariantMap &result)
{
    using Outcome = DiscoverPeopleRules::Outcome;
    if (page == Page::Next)
        m_paged.resetTableDragFooterView();
    // The busy toast goes first; removing it after the switch would take away the failure or empty
    // message just shown.
    JVSDUtilitiesToast::removeToastFromParentView();
    const Outcome outcome = page == Page::First ? m_list.firstPageAnswered(result) : m_list.nextPageAnswered(result);
    switch (outcome) {
    case Outcome::Failed:
        showToast(FailedText);
        // A failure returns before the footer check below, so a failed page does not take away the
        // footer.
        return;
    case Outcome::Empty:
        showToast(EmptyText);
        break;
    case Outcome::Reloaded:
        tableView()->reloadData();
        break;
    case Outcome::NewBatch:
        tableView()->reloadData();
        // The top of the content lies at minus the top inset: with an inset of 64 the offset
        // becomes -64, so the new batch's first row is not hidden beneath it.
        tableView()->setContentOffset(QPointF(0, -tableView()->contentInset().top()));
        break;
    case Outcome::Unchanged:
        break;
    }
    // An empty first page gets here too, so its cursor can also end paging and remove the footer.
    if (m_paged.isNoMore())
        m_paged.setFooterInstalled(false);
}

// Rows -------------------------------------------------------------------------------------------

int DiscoverDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_list.count();
}

pf::TableViewCell *DiscoverDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                const pf::IndexPath &indexPath)
{
    bool made = false;
    JVSDSettingsViewCell *cell = ChatRowCells::dequeue(table, &made);
    // The selection style is set once, on a newly made cell; a reused one already has it.
    if (made)
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::Default);
    const std::shared_ptr<JurvanUser> user = m_list.userAt(indexPath.row());
    ChatRowCells::fillUser(cell, user.get());
    SendMessageAccessory::showFor(cell, user.get(), table->separatorColor());
    return cell;
}

qreal DiscoverDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return ChatRowCells::rowHeight();
}

void DiscoverDetailViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                            const pf::IndexPath &indexPath)
{
    Q_UNUSED(table);
    cell->setBackgroundColor(QColor(Qt::white));
    // The helper compares this row with the last one loaded, by the test given in the constructor.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void DiscoverDetailViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table,
                                                                    const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // A row outside the current list yields no user and opens nothing.
    if (const std::shared_ptr<JurvanUser> user = m_list.userAt(indexPath.row()))
        ChatUserOpener::openHome(*user, this);
}

void DiscoverDetailViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // Scrolling is handed on to the footer helper, here and at the end of a drag; the screen does
    // nothing else with it.
    m_paged.scrollViewDidScroll(scrollView);
}

void DiscoverDetailViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}
