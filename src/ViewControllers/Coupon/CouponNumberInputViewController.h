/*
 * Declares a table screen that is the data source and delegate of its own table and takes its rows
 * from one list, replaced whole by each good reply. Requests start in the refresh helper, which
 * calls getCouponslist, and their outcome enters through replyArrived.
 */
#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Coupon/JurvanCouponInputBaseViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanCoupon;

// The shop owner's overview of every coupon the shop issued, each with its claimed and used
// counts, refreshed by pulling down (one request at a time). A refused or failed refresh keeps
// the rows. A row opens the coupon's merchant page.
class CouponNumberInputViewController : public JurvanCouponInputBaseViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate,
                                        public PagedTableListDelegates
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("验证电子码");
    static inline const QString SectionTitle = QStringLiteral("优惠劵发放情况");
    static inline const QString EmptyText = QStringLiteral("您还未发放优惠劵哦,去店铺创建一张优惠劵吧");
    static inline const QString FailedToast = QStringLiteral("获取优惠劵列表失败");
    static constexpr qreal kSectionHeaderHeight = 48;
    static constexpr qreal kEmptyHeaderHeight = 200;

    explicit CouponNumberInputViewController(QObject *parent = nullptr);
    ~CouponNumberInputViewController() override;

    // The reference shows the live list, so its contents change with the next good reply. Copy it
    // to keep a snapshot.
    const QList<std::shared_ptr<JurvanCoupon>> &dataArray() const { return m_dataArray; }
    pf::TableView *tableView() const { return m_tableView; }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_refresh.header(); }
    // Taken straight from the helper; this class keeps no refreshing flag of its own that could
    // fall out of step.
    bool isRefreshSubview() const { return m_refresh.isRefreshing(); }

    void getCouponslist();
    void pullTableViewToRefresh();
    // Ends the refreshing look of the header. replyArrived calls it for good and failed replies
    // alike.
    void restTableRefreshSubview();
    void navigationLeftButtonTapped() override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

protected:
    void loadScrollView() override;
    void viewDidLoad() override;
    // Gives the base class the same helper that the scroll callbacks forward to, so both work on
    // one refresh state.
    PagedTableList &pagedTableList() override { return m_refresh; }

private:
    // No value stands for a failed request and changes no rows; an empty list clears them and
    // brings up the empty message.
    void replyArrived(const std::optional<QList<std::shared_ptr<JurvanCoupon>>> &coupons);
    // Builds a new view on each call and keeps no pointer to it. It needs m_tableView, whose width
    // and background it copies.
    pf::View *emptyHeaderView();

    // Written in replyArrived alone. The coupons are shared, so one passed to a pushed page
    // outlives a refresh that drops it from this list.
    QList<std::shared_ptr<JurvanCoupon>> m_dataArray;
    // Null until loadScrollView has run, and null again once the table is destroyed, which the
    // destructor relies on.
    QPointer<pf::TableView> m_tableView;
    // Kept so that the back button can cancel the request; null before the first one.
    WelmRequestOperation::Ptr m_getCouponsOperation;
    // Its refresh side only: the list is one page.
    PagedTableList m_refresh{{[this] { getCouponslist(); }, {}, {}, {}}};
};
