/*
 * Collects the user's switch changes in m_changes and leaves the stored settings untouched while
 * the screen is open. Cells are drawn from the two merged, and leaving the screen sends the merged
 * whole in one request if it differs from what is stored.
 */
#include "ViewControllers/Settings/UserSettingsViewController.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/Settings/NotificationSettingRows.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

namespace {

// A reference to the shared object, not a snapshot, so settings that arrive while the screen is
// open count from the next call.
const QJsonObject &storedSettings()
{
    return JurvanAppStatus::sharedInstance().userSettings;
}

} // namespace

void UserSettingsViewController::viewDidLoad()
{
    SettingsSuperViewController::viewDidLoad();
    setNavigationBarTitle(title());
    setNavigationLeftButtonToBackButton();
}

void UserSettingsViewController::viewWillAppear(bool animated)
{
    SettingsSuperViewController::viewWillAppear(animated);
    pf::NotificationCenter::defaultCenter().addObserver(this, JVSDSettingsViewCellDidSwitch, [this](const pf::Notification &note) {
        auto *cell = qobject_cast<JVSDSettingsViewCell *>(note.object().value<QObject *>());
        if (!cell || !cell->switcher())
            return;
        // A cell with no valid position in this table is ignored.
        const pf::IndexPath indexPath = tableView()->indexPathForCell(cell);
        if (indexPath.isValid())
            rowDidSwitch(indexPath, cell->switcher()->isOn());
    });
}

void UserSettingsViewController::viewWillDisappear(bool animated)
{
    SettingsSuperViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDSettingsViewCellDidSwitch);
    save();
}

bool UserSettingsViewController::switchesUsable() const
{
    return !storedSettings().isEmpty();
}

QJsonObject UserSettingsViewController::currentSettings() const
{
    return NotificationSettingRows::merged(storedSettings(), m_changes);
}

void UserSettingsViewController::configureSwitch(JVSDSettingsViewCell *cell, const pf::IndexPath &indexPath) const
{
    cell->setAccessoryKind(JVSDSettingsViewCell::SwitchAccessory);
    // Reading the merged settings lets a rebuilt cell keep a flip that has not been sent yet.
    cell->switcher()->setOn(NotificationSettingRows::switchState(keysForRow(indexPath), currentSettings()));
    cell->switcher()->setEnabled(switchesUsable());
}

void UserSettingsViewController::save()
{
    // Before the start-up reply the stored settings are unknown: a partial dictionary would replace
    // the user's whole settings on the server.
    if (storedSettings().isEmpty() || m_changes.isEmpty())
        return;
    const QJsonObject sent = currentSettings();
    // Flipping a stored "1" off and on again leaves "1" in the changes; the merge equals the
    // stored settings and nothing is sent.
    if (sent != storedSettings())
        JurvanSDLibrarySettings::saveUserSettings(sent, {});
}

void UserSettingsViewController::rowDidSwitch(const pf::IndexPath &indexPath, bool on)
{
    // One row may stand for several keys, and all take the same value. A later flip overwrites the
    // earlier entry.
    for (const QString &key : keysForRow(indexPath))
        m_changes.insert(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void UserSettingsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // Rows without keys, and taps made before the settings have arrived, are only deselected.
    if (keysForRow(indexPath).isEmpty() || !switchesUsable())
        return;
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(table->cellForRowAtIndexPath(indexPath));
    if (!cell || !cell->switcher())
        return;
    cell->switcher()->setOn(!cell->switcher()->isOn(), true);
    rowDidSwitch(indexPath, cell->switcher()->isOn());
}
