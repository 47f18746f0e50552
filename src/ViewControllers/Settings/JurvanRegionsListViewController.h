#pragma once

#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Settings/JurvanRegionsPages.h"
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewController.h"
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewControllerDelegate.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class JurvanRegion;
class JurvanRegionsListViewControllerDelegate;

namespace pf {
class Error;
class LocationManager;
} // namespace pf

// "选择小区": the communities near the phone (paged, 30 at a time) or those a keyword finds; a
// confirmed choice goes to the server ("portal/setRegion") and then to the delegate (the
// application delegate), which switches to the region's application. The busy toast stays until
// that start-up has finished. Registered as "JurvanRegionsListViewController", with the
// properties "delegate" and "leftNaviButtonType" (2 hides the back button). The nearby list and
// the search list page apart (JurvanRegionsPages); the shown one takes the footer calls. GUI
// thread.
class JurvanRegionsListViewController : public JurvanSingleCheckListViewController,
                                        public pf::TableViewDataSource,
                                        public JurvanSingleCheckListViewControllerDelegate,
                                        public pf::LocationManagerDelegate,
                                        public JVDragFooterViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)

public:
    using RegionList = QList<std::shared_ptr<JurvanRegion>>;

    static inline const QString ListTitle = QStringLiteral("选择小区");
    static inline const QString LocatingMessage = QStringLiteral("正在获取地理位置...");
    static inline const QString LoadingMessage = QStringLiteral("获取列表中...");
    static inline const QString RetryTitle = QStringLiteral("获取失败，点击重新获取");
    static inline const QString StartupFailedText = QStringLiteral("获取失败");
    static inline const QString SettingText = QStringLiteral("设置中…");
    static inline const QString SetFailedText = QStringLiteral("设置失败");
    static inline const QString SameAppQuestion = QStringLiteral("是否选择该小区");
    static inline const QString OtherAppWarning =
        QStringLiteral("该小区与你目前的小区属于不同生活圈，更改后需要重新注册账号，是否继续");
    static constexpr qreal kRowHeight = 60;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;

    explicit JurvanRegionsListViewController(const QString &nibName = {}, QObject *parent = nullptr);
    ~JurvanRegionsListViewController() override;

    // An application id names files and settings folders, so one from the server is taken only
    // when it is a plain decimal number (ASCII digits).
    static bool isDecimalAppId(const QString &appId);

    QObject *delegateObject() const { return m_delegate; }
    void setDelegateObject(QObject *delegate) { m_delegate = delegate; }
    JurvanRegionsListViewControllerDelegate *delegate() const;

    const RegionList &data() const { return m_data; }
    const RegionList &originalData() const { return m_originalData; }
    const RegionList &searchData() const { return m_searchData; }
    bool hasLocation() const { return m_hasLocation; }
    // The paging of the list shown.
    bool isNoMore() const { return m_pages.shown().isNoMore(); }
    bool isFetchingMore() const { return m_pages.shown().isFetchingMore(); }
    bool isSearching() const { return m_pages.isSearching(); }
    QString locationStr() const { return m_locationStr; }
    QString searchText() const { return m_searchText; }
    pf::View *backView() const { return m_backView; }
    JVDragFooterView *tableFooterView() const { return m_pages.shown().footer(); }
    pf::AlertView *alertView() const { return m_alertView; }

    void selectRegion(const std::shared_ptr<JurvanRegion> &region, bool animated);
    void reloadTableViewWithArray(const RegionList &regions);
    void reloadTableViewWithText(const QString &text) override;
    void showAlertViewWithMessage(const QString &message);
    void hideAlertView();
    void disposeRegionsData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void disposeSearchRegionsData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void disposeSetRegionData(const std::shared_ptr<JurvanRegion> &confirmed,
                              const std::shared_ptr<JurvanRegion> &selectedRegion);
    void fetchDataWithLBS(const QString &lbs);
    void hideTableView(bool hidden);
    void hideAllView(bool hidden);
    void getLocation();
    void buttonClick();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    // False for the row already selected: tapping it changes nothing.
    bool tableViewWillSelectRowAtIndexPath(const pf::IndexPath &indexPath) const;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void singleCheckListViewControllerDidSearchWithText(JurvanSingleCheckListViewController *controller,
                                                        const QString &text) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    void locationManagerDidFail(pf::LocationManager *manager) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    using List = JurvanRegionsPages::List;

    void loadBackgroundViewWhenNoDataShow();
    void loadTableFooterView();
    void addObservers();
    PagedTableList::Hooks pagingHooks(List list);
    // A first page starts the list afresh: replies still owed to an earlier one are dropped.
    void requestFirstPage(List list, const QString &lbs, bool showsProgress);
    void requestPage(List list, const QString &lbs, const QString &offset, bool showsProgress);
    void disposePage(List list, const QJsonValue &reply, const std::optional<pf::Error> &error);
    void confirmRegion(const std::shared_ptr<JurvanRegion> &region);
    void restoreSelection();
    void setRegion(const std::shared_ptr<JurvanRegion> &region);
    static std::shared_ptr<JurvanRegion> currentUserRegion();

    QPointer<QObject> m_delegate;
    bool m_addedObserver = false;
    bool m_hasLocation = false;
    RegionList m_originalData;
    RegionList m_data;
    RegionList m_searchData;
    QPointer<pf::View> m_backView;
    QPointer<pf::AlertView> m_alertView;
    QPointer<pf::LocationManager> m_locationManager;
    QString m_locationStr;
    JurvanRegionsPages m_pages;
    QString m_searchText;
    // The row the table shows as chosen, which a tap leaves alone.
    std::optional<int> m_selectedRow;
};
