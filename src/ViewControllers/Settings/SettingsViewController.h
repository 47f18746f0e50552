#pragma once

#include "UICommon/Tables/JurvanRow.h"
#include "ViewControllers/Settings/SettingsSuperViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanSection;
class MoreTabAppSharing;
class SettingsViewSectionView;

// "设置": one row per section, by the application's mode and configuration (switching the app or
// the region, notifications, clearing the cache with the size left under it, the auto-share
// switch, feedback, the code scanner, sharing the application), and "关于" in the bar. GUI thread.
class SettingsViewController : public SettingsSuperViewController
{
    Q_OBJECT

public:
    static constexpr qreal kClearCacheFooterHeight = 30;

    SettingsViewController();
    ~SettingsViewController() override;

    const QList<std::shared_ptr<JurvanSection>> &dataSource();
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath);
    // "已使用缓存: <size>" once the size has been measured.
    QString cacheSizeText() const { return m_cacheSizeText; }
    MoreTabAppSharing *appSharing() const { return m_appSharing; }

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void reloadDataSource();
    void addRow(const QString &text, const QString &colorKey, pf::TextAlignment alignment, int accessory,
                qreal headerHeight, qreal footerHeight, JurvanRow::Callback callback);
    void loadNavigationButtons();
    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();
    // The size of what is left in Caches, measured on a worker.
    void measureCacheSize();
    void clearCacheCallback();
    void pushByName(const QString &className);

    void rowCallbackSwitchApp();
    void rowCallbackAppList();
    void rowCallbackNotification(const pf::IndexPath &indexPath);
    void rowCallbackClearCache(const pf::IndexPath &indexPath);
    void rowCallbackAutoShare(const pf::IndexPath &indexPath);
    void rowCallbackQRCode();
    void rowCallbackAppShare();

    QList<std::shared_ptr<JurvanSection>> m_dataSource;
    bool m_dataSourceLoaded = false;
    MoreTabAppSharing *m_appSharing = nullptr;
    QString m_cacheSizeText;
    QPointer<SettingsViewSectionView> m_cacheFooter;
};
