#pragma once

#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"
#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanClip;

// The last tab of the style-3 root: a grouped list "更多" of the columns that found no tab, and in
// a multi-region application the user's region under "所在地". A chosen column opens its screen
// over the whole application, mostly presented modally, some pushed on the root stack, after the
// login checks some columns need; a column of type 20 recommends the application. The user-home
// routes open the user's home from its column.
class MoreTabViewController : public JVSDTabbedViewController,
                              public pf::TableViewDataSource,
                              public pf::TableViewDelegate,
                              public pf::AlertViewDelegate,
                              public PushToUserHome
{
    Q_OBJECT

public:
    using ClipList = QList<std::shared_ptr<JurvanClip>>;

    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kRowHeight = 45;

    explicit MoreTabViewController(QObject *parent = nullptr);
    ~MoreTabViewController() override;

    const ClipList &data() const { return m_data; }
    void setColumns(const ClipList &columns) { m_data = columns; }
    int leftnavButtonType() const { return m_leftnavButtonType; }
    void setLeftnavButtonType(int type) { m_leftnavButtonType = type; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    MoreTabAppSharing *appSharing() const { return m_appSharing; }

    // A portal build, or a configuration that supports several regions.
    static bool isMultiRegion();
    std::shared_ptr<JurvanClip> clipForIndexPath(const pf::IndexPath &indexPath) const;
    void presentControllerOfClip(const std::shared_ptr<JurvanClip> &clip);
    void pushToRegionListViewController();
    void navigationLeftButtonTapped();

    void pushToUserHome() override;
    void showCouponsList() override;

    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;
    QString tabTitle() const override { return QStringLiteral("更多"); }

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    // "好的" of the login questions presents the login screen.
    void clickedButtonAtIndex(pf::AlertView *alert, int index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    enum class UserHomeRoute { NewMessages, Coupons };

    bool isRegionSection(int section) const;
    void routeToUserHome(UserHomeRoute route);
    bool passesLoginCheck();
    bool openBySub(const std::shared_ptr<JurvanClip> &clip);
    bool openByLayout(const std::shared_ptr<JurvanClip> &clip);
    void openByType(const std::shared_ptr<JurvanClip> &clip, bool hasNew);
    void shareApplication();
    void openScanner(std::unique_ptr<pf::ViewController> scanner);
    void openShopCreation();
    void observeOnce(const QString &name, const std::function<void()> &handler);

    ClipList m_data;
    int m_leftnavButtonType = JVNavigationBar::None;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<MoreTabAppSharing> m_appSharing;
    bool m_pendingUserHome = false;
    bool m_pendingCoupons = false;
};
