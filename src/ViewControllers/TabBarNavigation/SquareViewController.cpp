/*
 * Fetches the application's columns and presents them two to a table row. Once the view is loaded,
 * loadColumns starts the request and its reply goes through takeStartupReply, which replaces
 * m_columns and reloads the table. The table methods work from m_columns alone, so a row is just
 * an offset into that list. Taps travel back from the cell through squareCellDidSelectClip.
 */
#include "ViewControllers/TabBarNavigation/SquareViewController.h"

#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/TabBarNavigation/SquareCell.h"

#include <QJsonObject>
#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(SquareViewController)

SquareViewController::SquareViewController(QObject *parent) : JurvanTableViewController(pf::TableView::Style::Plain, parent)
{
}

void SquareViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    tableView()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
}

void SquareViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // A change of counts leaves m_columns as it is; the reload only makes the visible cells be set
    // up again.
    pf::NotificationCenter::defaultCenter().addObserver(this, ClipCountsDidChangeNotification, [this](const auto &) {
        if (tableView())
            tableView()->reloadData();
    });
    loadColumns();
}

void SquareViewController::loadColumns()
{
    // The reply may arrive after this screen is destroyed. The guarded pointer is null by then,
    // and the callback returns before it touches the screen.
    QPointer<SquareViewController> self(this);
    setActiveOperation(JurvanSDLibraryContent::getStartupWithAppendingParameters(
        StartupParts, [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!self)
                return;
            // An error skips the parsing altogether, and a reply that takeStartupReply rejects
            // ends in the same message.
            if (error || !self->takeStartupReply(reply))
                JVSDUtilitiesToast::showToastInView(self->view(), FetchTexts::Failed,
                                                    JVSDUtilitiesToast::kDefaultSeconds,
                                                    JVSDUtilitiesToast::kGravityCenter);
        }));
}

// The columns come as the "navi" part; the full start-up reply names them "columns".
bool SquareViewController::takeStartupReply(const QJsonValue &reply)
{
    // This check and the one on the parsed columns come before anything is stored, so a rejected
    // reply changes neither the counts nor m_columns.
    if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
        return false;
    const QJsonObject object = reply.toObject();
    const QJsonValue navi = object.contains(QStringLiteral("navi")) ? object.value(QStringLiteral("navi"))
                                                                     : object.value(QStringLiteral("columns"));
    const auto columns = JurvanSDLibraryColumns::tabBarNaviClipsWithColumnsData(navi);
    if (!columns)
        return false;
    // Counts are optional: a reply without a counts object still replaces the columns. They are
    // handed over before the reload below builds cells.
    if (object.value(QStringLiteral("counts")).isObject())
        JurvanNotificationCenter::defaultCenter().disposeCountsInfo(object.value(QStringLiteral("counts")).toObject());
    m_columns = *columns;
    if (tableView())
        tableView()->reloadData();
    return true;
}

int SquareViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // Rounds up so that an odd last column gets its own row: 5 columns give (5 + 1) / 2 = 3 rows,
    // and none give 1 / 2 = 0.
    return int((m_columns.size() + SquareCell::kColumnsPerRow - 1) / SquareCell::kColumnsPerRow);
}

pf::TableViewCell *SquareViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                        const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<SquareCell *>(tableView->dequeueReusableCell(SquareCell::ReuseIdentifier));
    if (!cell)
        cell = new SquareCell;
    cell->setDelegate(this);
    // mid stops at the end of the list, so with 5 columns row 2 starts at index 4 and passes a
    // single column. A reused cell still holds another row's columns, which is why they are set on
    // every call.
    cell->setClips(m_columns.mid(indexPath.row() * SquareCell::kColumnsPerRow, SquareCell::kColumnsPerRow));
    return cell;
}

qreal SquareViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return SquareCell::kHeight;
}

void SquareViewController::squareCellDidSelectClip(SquareCell *, const std::shared_ptr<JurvanClip> &clip)
{
    ColumnOpener::open(clip, this);
}
