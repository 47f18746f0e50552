/*
 * Declares the controller that joins a coupon list's state to its views, being at once the table's
 * data source and the delegate of the tag bar, carousel and search bar. The list itself lives in
 * m_rules, while m_paged drives refreshing and paging and calls back into the controller for
 * requests. Replies end in the private page methods, which change m_rules and then the views. The
 * bar, table, tag bar and header pointers are null until loadView has run.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Coupon/CouponFeedListRules.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/SearchListScrollRelay.h"

#include <QPointer>
#include <QString>

#include <memory>

class ColumnBoardBar;
class FeedTableHeader;
class JVDragRefreshTableHeaderView;
class JVNavigationBar;
class JurvanArticle;
class JurvanClip;
class JurvanSegmentedView;
class ReplyVerdict;
class WelmRequestOperation;

// The coupon column (a column of sub-type 3): its coupons twenty a page, each row with its shop's
// name, picture and flash-sale badge between hairlines, the sub-column tags above, and the search
// bar, the headline carousel and the empty prompt in the table's header; pull-to-refresh, the
// refresh button and paging (a PagedTableList, whose "no more" follows the rules'). A row or a
// carousel picture opens the coupon's detail with the coupon's own shop; a search result opens
// its article's screen. Nothing is kept on the device.
// Made plain, with the column set through "clip" before the view loads. GUI thread.
class CouponFeedListViewController : public JVBaseViewController,
                                     public pf::TableViewDataSource,
                                     public SearchListScrollRelay,
                                     public PagedTableListDelegates,
                                     public JurvanSegmentedViewDelegate,
                                     public JurvanFocusImageViewDelegate,
                                     public ColumnSearchBarDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)

public:
    static inline const QString ClassName = QStringLiteral("CouponFeedListViewController");
    static inline const QString DetailClassName = QStringLiteral("CouponFeedDetailViewController");
    // viewDidLoad starts observing this name; a post leads to a request for the next page, not to
    // a refresh.
    static inline const QString UpdateListNotification = QStringLiteral("Notification_UpDataCouponList");
    // Has to differ from the coupon cell's "Cell", because both kinds of row are reused through
    // the same table.
    static inline const QString SeparatorIdentifier = QStringLiteral("seperatorLine");
    static inline const QString LoadFailedText = QStringLiteral("获取数据失败，请稍后重试");
    static inline const QString NoArticleText = QStringLiteral("无法获取");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    // Height of an even row. With the cell's 95, two coupons take 2 * 95 + 3 * 0.5 = 191.5 points.
    static constexpr qreal kSeparatorHeight = 0.5;
    static constexpr int RefreshButtonTag = 141208101;

    explicit CouponFeedListViewController(QObject *parent = nullptr);
    ~CouponFeedListViewController() override;

    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    // The tags, the bar's title and the first request take the column from m_clip while the view
    // loads, and this setter does not start a new request.
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &record);

    // Read-only, as a change to the list has to be followed by a reload of the table, which the
    // page methods do.
    const CouponFeedListRules &rules() const { return m_rules; }
    QString tagId() const { return m_tagId; }
    bool isRefreshing() const { return m_paged.isRefreshing(); }
    bool isFetchingMore() const { return m_paged.isFetchingMore(); }
    JVNavigationBar *navigationBar() const;
    ColumnBoardBar *bar() const { return m_bar; }
    pf::TableView *tableView() const { return m_tableView; }
    // Says the answered list is empty.
    EmptyListLabel *emptyListLabel() const { return m_paged.emptyListLabel(); }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_paged.header(); }
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    FeedTableHeader *header() const { return m_header; }

    // Starts a refresh as a pull by hand does.
    void pullTableViewToRefresh();
    void navigationLeftButtonTapped();

    // Counts hairlines as well as coupons, so a row number is not a coupon index.
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;


    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId) override;
    void focusImageViewWillReloadData(JurvanFocusImageView *view) override;

    void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar,
                                            const std::shared_ptr<JurvanSearchResultItem> &item) override;
    pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) override;
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) override;
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void searchBarWillBeginExpend(ColumnSearchBar *bar) override;
    void searchBarWillBeginCollapse(ColumnSearchBar *bar) override;

protected:
    // Gives the inherited delegate code the list that holds the header, the footer and the refresh
    // state.
    PagedTableList &pagedTableList() override { return m_paged; }
    void loadView() override;
    void viewDidLoad() override;

private:
    // Picks the operation and the serial a request uses, and the handler its reply goes to.
    enum class Page { First, More };
    using CouponPages = TypedPagedListRequests<&ClipCouponsReply::pageOf>;

    void loadTableView();
    void reloadSubcolumnView();
    // Stops both kinds of request, while cancelMore leaves a running refresh alone.
    void cancelRequests();
    void cancelMore();
    void fetchCoupons(Page page);
    // Null coupons mean that the request failed; a good reply with nothing to show is a page
    // without coupons.
    void pageArrived(Page page, const CouponPages::Page &coupons, const ReplyVerdict &verdict);
    void firstPageArrived(const CouponPages::Page &coupons);
    void nextPageArrived(const CouponPages::Page &coupons);
    void resetTableRefreshSubview();
    void reloadTableHeaderView();
    void couponListDidUpdate();
    void pushDetail(const CouponFeedListRules::Entry &entry);
    void articleFetched(const std::shared_ptr<JurvanArticle> &article, const ReplyVerdict &verdict);
    void showToast(const QString &text);

    std::shared_ptr<JurvanClip> m_clip;
    CouponFeedListRules m_rules;
    // The headlines of the last accepted first page. Next pages bring none of their own, so the
    // list is rebuilt against these.
    CouponFeedListRules::HeadlineList m_headlines;
    // Taken from the selected tag: loadView sets it before the first request, and choosing another
    // tag replaces it.
    QString m_tagId;
    // Held while a refresh runs; its reply or cancelRequests resets it.
    std::shared_ptr<WelmRequestOperation> m_refreshOperation;
    std::shared_ptr<WelmRequestOperation> m_getMoreOperation;
    // A reply of a request that was replaced or cancelled is dropped.
    int m_refreshSerial = 0;
    // Kept apart from the refresh serial, so that asking for more does not make a refresh's reply
    // stale. A serial goes up when a request starts and when it is cancelled, and a reply counts
    // only if its number is still the current one.
    int m_getMoreSerial = 0;
    ColumnBoardBar *m_bar = nullptr;
    // The window may take the views down before the screen goes.
    QPointer<pf::TableView> m_tableView;
    // Built in the constructor with callbacks that hold this as a raw pointer, so it must not
    // outlive the controller.
    PagedTableList m_paged;
    JurvanSegmentedView *m_segmentedView = nullptr;
    FeedTableHeader *m_header = nullptr;
};
