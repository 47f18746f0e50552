#pragma once

#include "ViewControllers/Settings/SettingsSuperViewController.h"

class JVSDSettingsViewCell;

// "阅读设置": the data-saving mode, automatic download on Wi-Fi and the article font size, device
// preferences of the current app stored at once on every change. GUI thread.
class ReadingSetupViewController : public SettingsSuperViewController
{
    Q_OBJECT

public:
    ReadingSetupViewController() = default;

    // The visible settings cell at that position, or null.
    JVSDSettingsViewCell *settingsCellForRowAtIndexPath(const pf::IndexPath &indexPath) const;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
