/*
 * Shows the groups of one discover entry page by page and opens a tapped group's detail.
 * GroupListRules holds rows, cursor and tapped row, while m_paged runs the drag footer on that
 * same cursor. First and further pages both go through requestPage and end in show, which updates
 * table, toast and footer. A change of standing posted by the detail comes back through
 * groupStateChanged and replaces the tapped row.
 */
#include "ViewControllers/ChatGroup/JurvanGroupListViewController.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/Chat/ChatRowCells.h"
#include "ViewControllers/Shared/Chat/JurvanGroupDetailNotifications.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanGroupListViewController)

namespace {

constexpr float kGroupToastSeconds = 2;
constexpr int kDetailBackButton = 1;
constexpr qint32 kMemberState = 1;

void showGroupToast(pf::View *view, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view, text, kGroupToastSeconds, JVSDUtilitiesToast::kGravityCenter);
}

} // namespace

// The paging helper reaches the screen through these callbacks. One asks for the page after the
// current cursor, the other tells whether a row is the last: with 40 groups that is row 39. Both
// read m_list when called, so they follow the rows as pages are added.
JurvanGroupListViewController::JurvanGroupListViewController(std::shared_ptr<JurvanDiscover> discover,
                                                             QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Plain, parent), m_discover(std::move(discover)),
      m_paged({{},
               [this] {
                   JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
                   requestPage(m_list.paging().next(), &JurvanGroupListViewController::nextPageAnswered);
               },
               {}, [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_list.count() - 1; }},
              m_list.paging())
{
    setHidesBottomBarWhenPushed(true);
}

JurvanGroupListViewController::~JurvanGroupListViewController()
{
    // Only a weak reference is kept, so there is something to cancel only while the operation is
    // still alive.
    if (const auto running = m_operation.lock())
        running->cancel();
}

void JurvanGroupListViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorColor(skinColor(SkinPalette::k));
    table->setSeparatorInset(QMarginsF(kSeparatorLeft, 0, 0, 0));
    table->setContentInset(QMarginsF(0, 0, 0, kBottomInset));
    // Parked, hidden, in the screen's view until the last row shows.
    m_paged.attach(table, view());
    m_paged.loadFooter(kFooterHeight);
}

void JurvanGroupListViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // Registered for as long as the screen lives and not just while it is visible, because the
    // detail posts the change while it covers this list.
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JurvanGroupDetailVisibleStateChangedNotification,
        [this](const pf::Notification &notification) { groupStateChanged(notification); });
    fetchFirstPage();
}

void JurvanGroupListViewController::prepareForPopover()
{
    // Raised before the cancel, so an answer that the cancelled request still delivers no longer
    // matches its ticket and shows no failure toast.
    ++m_ticket;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (const auto running = m_operation.lock())
        running->cancel();
    JurvanTableViewController::prepareForPopover();
}

void JurvanGroupListViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    // Runs the same clean-up again, which stops a request started after the first call.
    prepareForPopover();
}

// Pages ------------------------------------------------------------------------------------------

void JurvanGroupListViewController::fetchFirstPage()
{
    // Also protects requestPage, which reads m_discover->typeId without a check.
    if (!m_discover || m_discover->typeId.isEmpty()) {
        showGroupToast(view(), FailedText);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    requestPage(QString(), &JurvanGroupListViewController::firstPageAnswered);
}

void JurvanGroupListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    // Dragging the footer does nothing once the cursor says there are no further pages.
    if (m_list.paging().canFetchMore())
        m_paged.refreshFooterDidTriggerRefresh(view);
}

bool JurvanGroupListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

void JurvanGroupListViewController::requestPage(const QString &offset, Answered answered)
{
    QPointer<JurvanGroupListViewController> self(this);
    // The member pointer lets both kinds of page share this request and differ only in their
    // handler. The ticket is copied at sending and compared on arrival, after the check that the
    // screen still exists.
    auto operation = JurvanSDLibraryDiscover::getDiscoverGroupsWithType(
        m_discover->typeId, offset, GroupListRules::kPageSize,
        [self, answered, ticket = m_ticket](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self && self->m_ticket == ticket)
                (self.data()->*answered)(reply, error);
        });
    m_operation = operation;
    setActiveOperation(operation);
}

void JurvanGroupListViewController::firstPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // With an error the right side is not evaluated, so the rules never see the reply and rows and
    // cursor stay as they are.
    show(!error && m_list.firstPageAnswered(reply));
}

void JurvanGroupListViewController::nextPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // Done before the reply is judged, so the footer leaves its loading state after a failure as
    // well.
    m_paged.resetTableDragFooterView();
    show(!error && m_list.nextPageAnswered(reply));
}

// A failure keeps the rows and leaves the footer ready for another attempt.
void JurvanGroupListViewController::show(bool usable)
{
    if (!usable) {
        showGroupToast(view(), FailedText);
        return;
    }
    // The busy toast goes first; removing it later would take the empty-list notice down with it.
    JVSDUtilitiesToast::removeToastFromParentView();
    if (m_list.count() == 0)
        showGroupToast(view(), EmptyText);
    else
        tableView()->reloadData();
    // The cursor was updated by the page just taken, so the footer disappears together with the
    // arrival of the last page.
    if (m_paged.isNoMore())
        m_paged.setFooterInstalled(false);
}

// Rows -------------------------------------------------------------------------------------------

int JurvanGroupListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return m_list.count();
}

pf::TableViewCell *JurvanGroupListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                 const pf::IndexPath &indexPath)
{
    bool made = false;
    JVSDSettingsViewCell *cell = ChatRowCells::dequeue(table, &made);
    // The raw pointer is only lent for this call; the list keeps the group alive. A row out of
    // range would pass null.
    ChatRowCells::fillGroup(cell, m_list.groupAt(indexPath.row()).get());
    return cell;
}

qreal JurvanGroupListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return ChatRowCells::rowHeight();
}

qreal JurvanGroupListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

void JurvanGroupListViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                             const pf::IndexPath &indexPath)
{
    Q_UNUSED(table);
    cell->setBackgroundColor(QColor(Qt::white));
    // Lets the helper compare this row with the last one, which is when the parked footer is due.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void JurvanGroupListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void JurvanGroupListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

// Opening a group --------------------------------------------------------------------------------

void JurvanGroupListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table,
                                                                     const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const std::shared_ptr<JurvanGroup> group = m_list.groupAt(indexPath.row());
    if (!group)
        return;
    // Stored before the detail opens, so that a change posted from there finds its row. A row
    // without a group returns earlier and leaves the remembered one alone.
    m_list.rememberTappedRow(indexPath.row());
    openDetail(*group);
}

void JurvanGroupListViewController::openDetail(const JurvanGroup &group)
{
    auto detail = ScreenByName::make(QStringLiteral("JurvanGroupDetailViewController"));
    ScreenByName::set(detail.get(), "taskId", group.groupId);
    ScreenByName::set(detail.get(), "leftNaviButtonType", kDetailBackButton);
    // A first value from the list's copy of the group; the detail works it out again when its own
    // fetch arrives.
    ScreenByName::set(detail.get(), "isMember", group.visibleState() == kMemberState);
    if (detail)
        detail->setTitle(DetailTitle);
    FramePresenter::push(std::move(detail), this);
}

void JurvanGroupListViewController::groupStateChanged(const pf::Notification &notification)
{
    // A notification object of another type casts to null. The rules then forget the tapped row
    // and answer false, so the table is not reloaded.
    if (m_list.tappedGroupChanged(std::dynamic_pointer_cast<JurvanGroup>(notification.object().value<pf::CodingPtr>())))
        tableView()->reloadData();
}
