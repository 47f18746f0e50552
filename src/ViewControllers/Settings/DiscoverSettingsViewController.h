#pragma once

#include "ViewControllers/Settings/UserSettingsViewController.h"

// "消息和隐私": whether other users find the user in the discovery lists ("disT1", "disT2") and
// whether the profile shows the liked articles ("wLikes"); sent as the notification settings are.
// GUI thread.
class DiscoverSettingsViewController : public UserSettingsViewController
{
    Q_OBJECT

public:
    DiscoverSettingsViewController() = default;

    QStringList keysForRow(const pf::IndexPath &indexPath) const override;
    static QString titleForRow(const pf::IndexPath &indexPath);

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
};
