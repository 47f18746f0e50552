/*
 * Shows a two-section menu of discover entries and opens the list behind the chosen one. The
 * entries come either from the setters or from a request made when the view loads with a section
 * still empty. Both paths fill the same two lists, from which row counts, cells and selection are
 * read. As on the detail screen, a ticket marks which replies still belong to the current visit.
 */
#include "ViewControllers/Discover/DiscoverViewController.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ChatGroup/JurvanGroupListViewController.h"
#include "ViewControllers/Discover/DiscoverCell.h"
#include "ViewControllers/Discover/DiscoverDetailViewController.h"
#include "ViewControllers/Discover/DiscoverEntries.h"

#include <QPointer>

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(DiscoverViewController)

namespace {

constexpr float kMenuToastSeconds = 2;
constexpr int kListBackButton = 1;

} // namespace

DiscoverViewController::DiscoverViewController(QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(DefaultTitle);
    setHidesBottomBarWhenPushed(true);
}

DiscoverViewController::~DiscoverViewController()
{
    // The operation is held weakly, so a request that has already finished and been released needs
    // no cancelling.
    if (const auto running = m_operation.lock())
        running->cancel();
}

void DiscoverViewController::setGroups(const Entries &groups)
{
    m_groups = groups;
    reloadLater();
}

void DiscoverViewController::setDiscovers(const Entries &people)
{
    m_people = people;
    reloadLater();
}

// Both lists change before the single reload is queued, so the table is not redrawn with one new
// and one old section.
void DiscoverViewController::setDataSourceWithGroups(const Entries &groups, const Entries &people)
{
    m_groups = groups;
    m_people = people;
    reloadLater();
}

void DiscoverViewController::reloadLater()
{
    // The reload runs later on the main queue and looks for the table only then. This lets the
    // setters be called before the view is loaded: the lists are kept, and the reload is skipped
    // if there is still no table.
    pf::MainQueue::post(this, [this] {
        if (tableView())
            tableView()->reloadData();
    });
}

void DiscoverViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    tableView()->setSeparatorColor(skinColor(SkinPalette::k));
}

void DiscoverViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // One empty section is enough to fetch: a menu preset with three groups and no people still
    // asks, and a useful reply then replaces both lists. Only a menu with both sections filled
    // makes no request.
    if (m_groups.isEmpty() || m_people.isEmpty())
        fetchEntries();
}

void DiscoverViewController::prepareForPopover()
{
    // Moving the ticket on before cancelling makes a completion triggered by the cancel outdated,
    // so it cannot put up a failure toast on a screen that is leaving.
    ++m_ticket;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (const auto running = m_operation.lock())
        running->cancel();
    JurvanTableViewController::prepareForPopover();
}

void DiscoverViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    // The teardown is repeated once the pop has ended, which also catches a request begun in
    // between.
    prepareForPopover();
}

void DiscoverViewController::fetchEntries()
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<DiscoverViewController> self(this);
    auto operation = JurvanSDLibraryDiscover::getDiscoverTypesWithCompletionBlock(
        [self, ticket = m_ticket](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // The reply is used only if the screen still exists and no teardown has run since the
            // request: asked at ticket 0 and answered at ticket 1, it is ignored.
            if (self && self->m_ticket == ticket)
                self->entriesAnswered(reply, error);
        });
    m_operation = operation;
    setActiveOperation(operation);
}

// What the menu had stays when the reply brings nothing to show.
void DiscoverViewController::entriesAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // A transport error and a reply that is not a list end alike as nullopt, so both show the
    // failure text.
    const std::optional<DiscoverEntries> entries = error ? std::nullopt : DiscoverEntries::fromReply(reply);
    if (!entries) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kMenuToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    // Empty here means that neither kind was found; a reply with just one kind goes on and clears
    // the other section.
    if (entries->isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), EmptyText, kMenuToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    m_groups = entries->groups;
    m_people = entries->people;
    tableView()->reloadData();
}

std::shared_ptr<JurvanDiscover> DiscoverViewController::entryAt(const pf::IndexPath &indexPath) const
{
    const Entries &entries = indexPath.section() == kGroupSection ? m_groups : m_people;
    // A row past the end gives null, which the cell shows as blank and the selection ignores.
    return indexPath.row() >= 0 && indexPath.row() < entries.size() ? entries.at(indexPath.row()) : nullptr;
}

int DiscoverViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // Both sections are reported even when empty, so the rows' section numbers do not shift when
    // one list has no entries.
    return 2;
}

int DiscoverViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return int(section == kGroupSection ? m_groups.size() : m_people.size());
}

pf::TableViewCell *DiscoverViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                          const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<DiscoverCell *>(table->dequeueReusableCell(DiscoverCell::CellIdentifier));
    if (!cell)
        cell = new DiscoverCell;
    // The raw pointer is used only to fill the cell; the entry itself stays owned by the lists.
    cell->setDiscover(entryAt(indexPath).get());
    return cell;
}

qreal DiscoverViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return DiscoverCell::kRowHeight;
}

qreal DiscoverViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

qreal DiscoverViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kFooterHeight;
}

pf::View *DiscoverViewController::tableViewViewForHeaderInSection(pf::TableView *table, int section)
{
    const qreal width = view()->bounds().width();
    auto *header = new pf::View(QRectF(0, 0, width, kHeaderHeight));
    header->setBackgroundColor(table->backgroundColor());
    const QFont font = pf::Font::boldSystem(kHeaderFontSize);
    // The label keeps the same margin left and right, and its height is the font's line height
    // rounded up so that the text is not cut.
    auto *label = new pf::Label(QRectF(kHeaderLabelLeft, kHeaderLabelTop, width - 2 * kHeaderLabelLeft,
                                       std::ceil(pf::Font::lineHeight(font))),
                                header);
    label->setFont(font);
    label->setTextColor(skinColor(SkinPalette::b));
    label->setText(section == kGroupSection ? GroupsHeader : PeopleHeader);
    return header;
}

// The name stays clear: a ground of its own would cover the cell's separator lines.
void DiscoverViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell, const pf::IndexPath &)
{
    cell->setBackgroundColor(QColor(Qt::white));
}

void DiscoverViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    // Deselecting comes first, so the row does not stay highlighted when the user returns.
    table->deselectRowAtIndexPath(indexPath, true);
    const std::shared_ptr<JurvanDiscover> entry = entryAt(indexPath);
    if (!entry)
        return;
    // Held as the common base class, so that the title and the push below serve both kinds of
    // list.
    std::unique_ptr<JurvanTableViewController> list;
    if (indexPath.section() == kGroupSection) {
        // The new screen shares ownership of the entry, so it stays valid even if the menu's lists
        // are replaced later.
        list = std::make_unique<JurvanGroupListViewController>(entry);
        list->setLeftNaviButtonType(kListBackButton);
    } else {
        list = std::make_unique<DiscoverDetailViewController>(entry);
    }
    list->setTitle(entry->name);
    // The move hands ownership of the new screen to the presenter; the local pointer is null
    // afterwards, so any setup belongs above this line.
    FramePresenter::push(std::move(list), this);
}
