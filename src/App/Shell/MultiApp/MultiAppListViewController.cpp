/*
 * Fetches the application list once the view has loaded, keeps it whole in m_all and shows a
 * grouped selection of it, m_shown, from which the table's sections and rows are answered. A
 * search filters m_all afresh and replaces m_shown, so index paths refer to the latest grouping.
 * Choosing a row stores its id and passes it to the delegate resolved at that moment.
 */
#include "App/Shell/MultiApp/MultiAppListViewController.h"

#include "App/Shell/MultiApp/LatinTranscription.h"
#include "Core/API/Facade/MultiAppLibrary.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/SingleCheckList/JurvanSelectedTableViewCell.h"

#include <QJsonArray>
#include <QJsonObject>

JV_REGISTER_VIEW_CONTROLLER(MultiAppListViewController)

namespace {

const QString kCellIdentifier = QStringLiteral("MultiAppCell");
constexpr qreal kRowHeight = 44;

} // namespace

MultiAppListViewController::MultiAppListViewController(QObject *parent) : JurvanSingleCheckListViewController({}, parent)
{
    setTitle(ListTitle);
    setTableDataSource(this);
    setTableDelegate(this);
}

// Resolved on each call: the pointer given to setDelegate wins, then the object set as the
// property while it still exists, then the one the application's services name. The cast gives
// null when that object does not implement the interface, so callers must check.
MultiAppListViewControllerDelegate *MultiAppListViewController::delegate() const
{
    if (m_delegate)
        return m_delegate;
    QObject *object = m_delegateObject ? m_delegateObject.data()
                                       : JurvanAppDelegateServices::current()->regionsListDelegate();
    return dynamic_cast<MultiAppListViewControllerDelegate *>(object);
}

void MultiAppListViewController::setDelegateObject(QObject *delegate)
{
    m_delegateObject = delegate;
}

void MultiAppListViewController::viewDidLoad()
{
    JurvanSingleCheckListViewController::viewDidLoad();
    load();
}

void MultiAppListViewController::load()
{
    // The reply may come after this screen is gone; the guarded pointer is null then and the reply
    // is dropped.
    QPointer<MultiAppListViewController> self(this);
    MultiAppLibrary::getAppListWithCompletionBlock([self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (!self)
            return;
        if (error) {
            JVSDUtilitiesToast::showToastInView(self->view(), LoadFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                                JVSDUtilitiesToast::kGravityCenter);
            return;
        }
        self->m_all = appsOfReply(reply);
        self->show(self->m_all);
    });
}

void MultiAppListViewController::show(const QList<App> &apps)
{
    // The grouping is stored even without a table, and before the reload, because the data source
    // methods read it.
    m_shown = byRegion(apps);
    if (tableView())
        tableView()->reloadData();
}

QList<MultiAppListViewController::App> MultiAppListViewController::appsOfReply(const QJsonValue &reply)
{
    QList<App> apps;
    // A reply of another shape converts to an empty object or array and so gives an empty list. An
    // entry with an empty region is kept and later grouped under the empty name.
    for (const QJsonValue &item : reply.toObject().value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = item.toObject();
        App app{JurvanAPIUtil::stringOrNilOfData(entry.value(QStringLiteral("appId"))),
                JurvanAPIUtil::stringOrNilOfData(entry.value(QStringLiteral("name"))),
                JurvanAPIUtil::stringOrNilOfData(entry.value(QStringLiteral("region")))};
        if (!app.appId.isEmpty() && !app.name.isEmpty())
            apps.append(app);
    }
    return apps;
}

QList<MultiAppListViewController::App> MultiAppListViewController::matching(const QList<App> &apps, const QString &text)
{
    if (text.isEmpty())
        return apps;
    QList<App> byName;
    for (const App &app : apps) {
        if (app.name.contains(text, Qt::CaseInsensitive))
            byName.append(app);
    }
    if (!byName.isEmpty())
        return byName;
    // The text is transcribed as well, so both "chengguan" and other Chinese characters of the
    // same sound find "云溪生活·城关".
    const QString latin = LatinTranscription::of(text);
    QList<App> byLatin;
    for (const App &app : apps) {
        if (LatinTranscription::of(app.name).contains(latin))
            byLatin.append(app);
    }
    return byLatin;
}

QList<MultiAppListViewController::Region> MultiAppListViewController::byRegion(const QList<App> &apps)
{
    QList<Region> regions;
    for (const App &app : apps) {
        // Applications of one region need not be adjacent: 1, 2, 3 of regions A, B, A give A with
        // 1 and 3, then B with 2. Inserting may move the list's storage, so the iterator it
        // returns replaces the old one.
        auto region = std::find_if(regions.begin(), regions.end(),
                                   [&app](const Region &candidate) { return candidate.name == app.region; });
        if (region == regions.end())
            region = regions.insert(regions.end(), Region{app.region, {}});
        region->apps.append(app);
    }
    return regions;
}

void MultiAppListViewController::singleCheckListViewControllerDidSearchWithText(JurvanSingleCheckListViewController *,
                                                                                const QString &text)
{
    // Filters the whole list, not the shown one, so that a shortened or emptied text brings
    // applications back.
    show(matching(m_all, text));
}

int MultiAppListViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(m_shown.size());
}

int MultiAppListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section < m_shown.size() ? int(m_shown.at(section).apps.size()) : 0;
}

pf::TableViewCell *MultiAppListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                              const pf::IndexPath &indexPath)
{
    // The cast holds because this is the one cell class made here under the identifier.
    auto *cell = static_cast<JurvanSelectedTableViewCell *>(table->dequeueReusableCell(kCellIdentifier));
    if (!cell) {
        cell = new JurvanSelectedTableViewCell(JurvanSelectedTableViewCell::Style::Default, kCellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    const App &app = m_shown.at(indexPath.section()).apps.at(indexPath.row());
    cell->textLabel()->setText(app.name);
    // Set for a reused cell too, which may still carry the mark of its former row.
    cell->setSelected(app.appId == m_selectedAppId);
    return cell;
}

qreal MultiAppListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

qreal MultiAppListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

pf::View *MultiAppListViewController::tableViewViewForHeaderInSection(pf::TableView *table, int section)
{
    auto *header = new pf::Label(QRectF(0, 0, table->bounds().width(), kHeaderHeight));
    header->setText(QStringLiteral("  ") + m_shown.value(section).name);
    return header;
}

void MultiAppListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const QString appId = m_shown.at(indexPath.section()).apps.at(indexPath.row()).appId;
    // Stored before the delegate is told, so selectedAppId already gives the new id during that
    // call. The local copy of the id stays valid even if the delegate's work replaces m_shown.
    m_selectedAppId = appId;
    if (MultiAppListViewControllerDelegate *chosen = delegate())
        chosen->multiAppListViewControllerDidSelectAppId(this, appId);
}
