#pragma once

#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Discover/DiscoverPeopleRules.h"
#include "ViewControllers/Discover/NearbyLocationRules.h"
#include "ViewControllers/Discover/NearbyLocator.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class JurvanDiscover;
class WelmRequestOperation;

// The people of one people entry ("discover/users"), page by page as the entry's show type
// says (DiscoverPeopleRules). The nearby entry (type "2") first takes the device's position
// (NearbyLocator) and sends it with every page. A row opens the user's home (not one's own), its
// "发消息" a conversation with the user. Made by the discover menu with its entry; registered
// by name.
class DiscoverDetailViewController : public JurvanTableViewController,
                                     public JVDragFooterViewDelegate,
                                     public pf::AlertViewDelegate
{
    Q_OBJECT

public:
    static inline const QString NearbyTypeId = QStringLiteral("2");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString EmptyText = QStringLiteral("暂时没有数据");
    static inline const QString OkTitle = QStringLiteral("好的");
    static inline const QColor FooterTextColor{53, 125, 185};
    static constexpr int kLocationAlertTag = 13121918;
    static constexpr qreal kFooterHeight = 65;
    static constexpr qreal kFooterFontSize = 15;

    explicit DiscoverDetailViewController(std::shared_ptr<JurvanDiscover> discover = nullptr,
                                          QObject *parent = nullptr);
    ~DiscoverDetailViewController() override;

    std::shared_ptr<JurvanDiscover> discover() const { return m_discover; }
    const DiscoverPeopleRules &list() const { return m_list; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    pf::AlertView *activeAlertView() const { return m_activeAlert; }
    NearbyLocator *locator() const { return m_locator; }

    void fetchFirstPage();
    void prepareForPopover() override;
    void viewDidEndPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;
    // However the alert went: a tap or its dismissal in code.
    void didDismissWithButtonIndex(pf::AlertView *alert, int index) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    enum class Page { First, Next };

    bool isNearby() const;
    void startLocating();
    void requestPage(Page page);
    void pageAnswered(Page page, const QVariantMap &result);
    void showSettingsAlert(NearbyLocationRules::Step step);
    void showNoLocationAlert();
    void showToast(const QString &text);

    std::shared_ptr<JurvanDiscover> m_discover;
    DiscoverPeopleRules m_list;
    // The footer, on the rules' paging.
    PagedTableList m_paged;
    std::weak_ptr<WelmRequestOperation> m_operation;
    QPointer<NearbyLocator> m_locator;
    QPointer<pf::AlertView> m_activeAlert;
    // Moves on when the screen leaves: answers asked before, cancellations included, are dropped.
    int m_ticket = 0;
};
