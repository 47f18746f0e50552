#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Payment/OrderCommonTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanOrder;
class ReplyVerdict;

// The frame of both order details: an order given as a record, or fetched by id ("order/order")
// at once or on pull-to-refresh, shown as a grouped table of the sections a subclass builds, with
// an action bar (45 high) at the foot that a subclass fills from the order's status. A failed or
// malformed reply shows its message (else "获取数据失败") and keeps what was shown.
class OrderDetailBaseViewController : public PaymentBaseTableViewController,
                                      public JurvanTableViewDataSourceDelegate,
                                      public OrderCommonTableViewCellDelegate,
                                      public PagedTableListDelegates
{
    Q_OBJECT

public:
    static inline const QString TitleText = QStringLiteral("订单详情");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static constexpr qreal kBottomBarHeight = 45;

    explicit OrderDetailBaseViewController(QObject *parent = nullptr);
    ~OrderDetailBaseViewController() override;

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    // Shown as it is; nothing is fetched until a pull-to-refresh.
    void setOrder(const std::shared_ptr<JurvanOrder> &order) { m_order = order; }
    QString orderId() const { return m_orderId; }
    // The order to fetch; cleared once a fetch has succeeded.
    void setOrderId(const QString &orderId) { m_orderId = orderId; }

    // The sections; the first read builds them.
    JurvanTableViewDataSource &dataSource();
    std::shared_ptr<JurvanSection> sectionDataSourceForSection(qint64 section);
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath);
    OrderBottomBar *bottomBar() const { return m_bottomBar; }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_refresh.header(); }
    bool isRefreshing() const { return m_refresh.isRefreshing(); }

    // Subclasses call the base first, then append their sections.
    virtual void reloadDataSource();
    // Subclasses set the bar's items and its visibility, then call the base.
    virtual void reloadBottomBar();
    // The order of an accepted reply; none (a failure shown with the verdict's message) otherwise.
    virtual void didFetchOrderData(const std::shared_ptr<JurvanOrder> &order, const ReplyVerdict &verdict);

    void reloadTableView();
    void adjustTableViewFrame();
    void fetchOrderWithId(const QString &orderId, bool toastHidden);
    // Starts a refresh exactly as a user's pull does.
    void pullTableViewToRefresh();
    void resetTableRefreshSubview();

    // JurvanTableViewDataSourceDelegate: the sections are built by reloadDataSource.
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    // OrderCommonTableViewCellDelegate
    void cellDidClickAccessoryButton(OrderCommonTableViewCell *cell) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

protected:
    void loadView() override;
    void loadTableView() override;
    void loadBottomBar();
    PagedTableList &pagedTableList() override { return m_refresh; }

private:
    void fetchShownOrder();
    void orderDidArrive(const std::shared_ptr<JurvanOrder> &order);

    JurvanTableViewDataSource m_dataSource;
    bool m_dataSourceBuilt = false;
    QPointer<OrderBottomBar> m_bottomBar;
    // Its refresh side only: the page shows one order.
    PagedTableList m_refresh{{[this] { fetchShownOrder(); }, {}, {}, {}}};
    std::shared_ptr<JurvanOrder> m_order;
    QString m_orderId;
};
