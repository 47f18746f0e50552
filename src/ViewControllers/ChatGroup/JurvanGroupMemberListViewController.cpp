/*
 * Shows the members of one chat group as a table filled from a single request. Loading the view
 * starts the fetch if a group id is set; the reply replaces the whole list and reloads the table,
 * while a failed one only shows a toast. Table callbacks reach a row's user through memberAt, so a
 * row outside the list yields null instead of a bad read. The ticket and the weakly held operation
 * tie a request to the screen: leaving moves the ticket on and cancels, and an answer carrying an
 * old ticket is dropped.
 */
#include "ViewControllers/ChatGroup/JurvanGroupMemberListViewController.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/Chat/ChatRowCells.h"
#include "ViewControllers/Shared/Chat/ChatUserOpener.h"
#include "ViewControllers/Shared/Chat/SendMessageAccessory.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(JurvanGroupMemberListViewController)

namespace {

constexpr float kMemberToastSeconds = 2;
constexpr int kMemberBackButton = 1;

} // namespace

JurvanGroupMemberListViewController::JurvanGroupMemberListViewController(const QString &groupId, QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Plain, parent), m_groupId(groupId)
{
    setLeftNaviButtonType(kMemberBackButton);
    setHidesBottomBarWhenPushed(true);
}

JurvanGroupMemberListViewController::~JurvanGroupMemberListViewController()
{
    if (const auto running = m_operation.lock())
        running->cancel();
}

void JurvanGroupMemberListViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    tableView()->setSeparatorColor(skinColor(SkinPalette::k));
}

void JurvanGroupMemberListViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // The id has to be set before the view loads: setGroupId only stores it, and an empty id
    // leaves the table empty without a request.
    if (!m_groupId.isEmpty())
        fetchMembers();
}

void JurvanGroupMemberListViewController::viewWillAppear(bool animated)
{
    JurvanTableViewController::viewWillAppear(animated);
    // The row lookup captures the bare controller, so viewWillDisappear has to end the
    // observation. It reads the list at the time of the call and so follows a reload.
    SendMessageAccessory::observe(this, tableView(), [this](int row) { return memberAt(row); });
}

void JurvanGroupMemberListViewController::viewWillDisappear(bool animated)
{
    JurvanTableViewController::viewWillDisappear(animated);
    SendMessageAccessory::stopObserving(this);
}

void JurvanGroupMemberListViewController::prepareForPopover()
{
    // Goes first, so that an answer the cancellation below may cause already finds its ticket
    // outdated and shows no failure toast on a screen being left.
    ++m_ticket;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (const auto running = m_operation.lock())
        running->cancel();
    JurvanTableViewController::prepareForPopover();
}

void JurvanGroupMemberListViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    prepareForPopover();
}

void JurvanGroupMemberListViewController::fetchMembers()
{
    // Given no duration, unlike the failure and empty toasts; membersAnswered takes it down once a
    // list arrives.
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanGroupMemberListViewController> self(this);
    auto operation = JurvanSDLibraryDiscover::getGroupMembers(
        m_groupId, [self, ticket = m_ticket](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self && self->m_ticket == ticket)
                self->membersAnswered(reply, error);
        });
    m_operation = operation;
    setActiveOperation(operation);
}

void JurvanGroupMemberListViewController::membersAnswered(const QJsonValue &reply,
                                                          const std::optional<pf::Error> &error)
{
    // An error, a reply that is no object and an unreadable "items" all end as nullopt, which
    // differs from a valid empty list: the former keeps the members shown so far, the latter
    // clears them.
    const auto members = error || !reply.isObject()
        ? std::nullopt
        : RecordLists::listWithArray<JurvanUser>(reply[QStringLiteral("items")]);
    if (!members) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kMemberToastSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    m_members = *members;
    // Must precede the empty-list toast, which it would otherwise remove at once.
    JVSDUtilitiesToast::removeToastFromParentView();
    if (m_members.isEmpty())
        JVSDUtilitiesToast::showToastInView(view(), EmptyText, kMemberToastSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    tableView()->reloadData();
}

std::shared_ptr<JurvanUser> JurvanGroupMemberListViewController::memberAt(int row) const
{
    // With 3 members, rows 0 to 2 give a user, while -1 and 3 give null; callers have to expect
    // null.
    return row >= 0 && row < m_members.size() ? m_members.at(row) : nullptr;
}

int JurvanGroupMemberListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_members.size());
}

pf::TableViewCell *JurvanGroupMemberListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                       const pf::IndexPath &indexPath)
{
    bool made = false;
    JVSDSettingsViewCell *cell = ChatRowCells::dequeue(table, &made);
    // The local shared pointer keeps the user alive while both helpers work on the raw pointer.
    const std::shared_ptr<JurvanUser> member = memberAt(indexPath.row());
    ChatRowCells::fillUser(cell, member.get());
    SendMessageAccessory::showFor(cell, member.get(), table->separatorColor());
    return cell;
}

qreal JurvanGroupMemberListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return ChatRowCells::rowHeight();
}

qreal JurvanGroupMemberListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionFooterHeight;
}

void JurvanGroupMemberListViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                                   const pf::IndexPath &)
{
    cell->setBackgroundColor(QColor(Qt::white));
}

void JurvanGroupMemberListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                           const pf::IndexPath &indexPath)
{
    if (const auto member = memberAt(indexPath.row()))
        ChatUserOpener::openHome(*member, this);
}
