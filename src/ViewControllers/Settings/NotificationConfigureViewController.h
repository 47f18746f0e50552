#pragma once

#include "ViewControllers/Settings/UserSettingsViewController.h"

// "通知设置": whether the system lets the application notify, and the per-user switches of the
// kinds of notification, in-app sound and vibration, the badge and the quiet hours. The user's
// changes are sent when the screen goes, merged into the stored settings, and only once those
// are known (before the start-up reply the switches are off limits). GUI thread.
class NotificationConfigureViewController : public UserSettingsViewController
{
    Q_OBJECT

public:
    static inline const QString AllowedTitle = QStringLiteral("接收新消息通知: 已开启");
    static inline const QString RefusedTitle = QStringLiteral("接收新消息通知: 已关闭");

    NotificationConfigureViewController() = default;

    // Also previews the sound or the vibration when turned on.
    void rowDidSwitch(const pf::IndexPath &indexPath, bool on) override;
    QStringList keysForRow(const pf::IndexPath &indexPath) const override;
    // Also only while the system allows notifications.
    bool switchesUsable() const override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    static QString helpText();
    static QString soundHeaderText();
};
