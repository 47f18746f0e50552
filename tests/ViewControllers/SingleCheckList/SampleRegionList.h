/*
 * Feeds a check list screen from two lists: the server reply fills the full list, and the rows
 * come from the subset that the latest search left. Loading and searching both rebuild that subset
 * and then reload the table, so the row count and the cells agree. The screen is held weakly and
 * has to be set before the reply arrives, or the lists fill without a reload.
 */
#pragma once

#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/API/Transport/PortalAPIClient.h"
#include "Core/Model/JurvanRegion.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/SingleCheckList/JurvanSelectedTableViewCell.h"
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewController.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

// Drives a list screen as the region chooser does: the sample server's regions by distance, a
// search that keeps the names holding the text, and the texts the screen handed over.
class SampleRegionList : public pf::TableViewDataSource, public JurvanSingleCheckListViewControllerDelegate
{
public:
    QList<std::shared_ptr<JurvanRegion>> all;
    QList<std::shared_ptr<JurvanRegion>> shown;
    QStringList searches;
    QPointer<JurvanSingleCheckListViewController> screen;

    void load()
    {
        // The callback keeps a plain this, so the object must outlive the request. A reply without
        // an items array gives an empty loop.
        JurvanMultiRegionLibrary::getRegionsWithLBS(QString(), QString(), 30, [this](const QJsonValue &reply, const std::optional<pf::Error> &) {
            for (const QJsonValue &item : reply[QStringLiteral("items")].toArray()) {
                if (auto region = JurvanRegion::fromDictionary(item))
                    all << region;
            }
            shown = all;
            if (screen)
                screen->tableView()->reloadData();
        });
    }

    void singleCheckListViewControllerDidSearchWithText(JurvanSingleCheckListViewController *controller,
                                                        const QString &text) override
    {
        // Null and empty text both show every region, but null is recorded as "nil" so a test can
        // tell them apart.
        searches << (text.isNull() ? QStringLiteral("nil") : text);
        shown.clear();
        for (const auto &region : all) {
            if (text.isEmpty() || region->name.contains(text))
                shown << region;
        }
        controller->tableView()->reloadData();
    }

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(shown.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        // The cast relies on cells with this identifier being made below and nowhere else.
        auto *cell = static_cast<JurvanSelectedTableViewCell *>(table->dequeueReusableCell(QStringLiteral("CellIdentifier")));
        if (!cell) {
            cell = new JurvanSelectedTableViewCell(JurvanSelectedTableViewCell::Style::Subtitle,
                                                   QStringLiteral("CellIdentifier"));
            cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        }
        // Set on reused cells too, since they still hold the region of an earlier row.
        cell->setRegion(shown.at(path.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override { return 60; }
};
