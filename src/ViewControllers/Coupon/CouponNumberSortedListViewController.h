/*
 * Declares a table screen that also acts as delegate of its segmented control and of its load-more
 * footer, so selection, scrolling and footer pulls all call back into one object. Requests and
 * replies are paired: requestPage and pageArrived carry the same flag telling a first page from a
 * later one. The rules object and the paged list are held by value and share the paging state,
 * while the segmented view is only watched.
 */
#pragma once

#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Coupon/CouponNumberSortedListRules.h"
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"

#include <QPointer>

#include <optional>

class ReplyVerdict;

namespace pf {
class Notification;
} // namespace pf

// "我的优惠券": the user's coupon numbers in three segments (not used, used, expired), one section
// per number, paged with the server's cursor through a load-more footer. A row opens the number's
// QR page; a number deleted on a coupon page leaves the list.
class CouponNumberSortedListViewController : public JurvanCouponListBaseViewController,
                                             public JurvanSegmentedViewDelegate,
                                             public JVDragFooterViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("我的优惠券");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    // The QR page is named by a string and its header is not included here, so the compiler won't
    // notice if that class is renamed.
    static inline const QString QRCodePageClassName = QStringLiteral("CouponNumberQRCodeShopViewController");
    static constexpr qreal kSegmentsHeight = 40;
    static constexpr qreal kSegmentsLeftInset = 62;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;

    explicit CouponNumberSortedListViewController(QObject *parent = nullptr);
    ~CouponNumberSortedListViewController() override;

    // A reference into this controller, valid only while the controller lives.
    const CouponNumberSortedListRules &rules() const { return m_rules; }
    // Null before the segmented view is made and again once it has been destroyed.
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }

    // The selected segment's first page.
    void fetchData();
    void fetchMoreData();

    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

protected:
    void loadNavigationBar() override;
    void loadTableView() override;
    void viewDidLoad() override;

private:
    void loadSegmentedView();
    void addObservers();
    // The offset is the server's cursor, passed as a string and not as a row or page number.
    void requestPage(const QString &offset, bool first);
    // The page is optional and comes with its verdict, so a reply without a readable page can
    // still be told apart from an empty list.
    void pageArrived(bool first, const std::optional<CouponListReply::NumberPage> &page, const ReplyVerdict &verdict);
    void didDeleteCoupon(const pf::Notification &notification);
    void reloadLater();
    void showToast(const QString &text);

    // Declared ahead of m_paged, so it is constructed first and destroyed last. Keep this order,
    // because the footer works on the paging held by the rules.
    CouponNumberSortedListRules m_rules;
    // The footer, on the rules' paging; it follows the last section.
    PagedTableList m_paged;
    // A QPointer does not own the view; it turns null by itself when the view is deleted
    // elsewhere.
    QPointer<JurvanSegmentedView> m_segmentedView;
    bool m_addedObserver = false;
    // Replies to a page of a segment left since are dropped.
    int m_ticket = 0;
};
