#pragma once

#include "ViewControllers/Settings/SettingsSuperViewController.h"

#include <QJsonObject>
#include <QStringList>

// The base of the screens whose switches edit the user's server-side settings
// (`JurvanAppStatus::userSettings`): it keeps the user's changes, flips a row's switch on a tap,
// and when the screen goes sends the stored settings with the changes written over them, only
// when that differs and only once the stored settings are known (before the start-up reply the
// switches are off limits). GUI thread.
class UserSettingsViewController : public SettingsSuperViewController
{
    Q_OBJECT

public:
    QJsonObject changes() const { return m_changes; }
    // The switch at that row was changed to `on`: the row's keys are written "1" or "0".
    virtual void rowDidSwitch(const pf::IndexPath &indexPath, bool on);
    // The setting keys behind a row; empty for rows without a switch.
    virtual QStringList keysForRow(const pf::IndexPath &indexPath) const = 0;
    // Whether the switches may be used now.
    virtual bool switchesUsable() const;
    // The stored settings with the changes so far.
    QJsonObject currentSettings() const;
    // Sets a switch cell's state and whether it may be used.
    void configureSwitch(class JVSDSettingsViewCell *cell, const pf::IndexPath &indexPath) const;

    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    using SettingsSuperViewController::SettingsSuperViewController;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void save();

    QJsonObject m_changes;
};
