#pragma once

#include "Platform/UI/GestureRecognizerDelegate.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "Platform/UI/View.h"
#include "UICommon/Search/JurvanSearchBarDelegate.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelperDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchListing.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchRequest.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchResults.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AdSearchResultItem;
class ColumnSearchBarDataSource;
class ColumnSearchBarDelegate;
class ColumnSearchBarHistoryHelper;
class ColumnSearchTable;
class JurvanSearchBar;
class JurvanSearchResultItem;
class JurvanSeparator;
class SearchingIndicatorView;
class WelmRequestOperation;

namespace pf {
class Error;
class ScrollView;
class TableView;
class TableViewCell;
class TapGestureRecognizer;
struct Touch;
} // namespace pf

// The search field a list shows at the top of its rows to search its own column. At rest a
// 38-point grey strip ("搜索栏目内容"); tapped, it lifts out of the list, grows over the view its
// host names and becomes a search screen: the field with "取消" and "搜索" in the theme colour, the
// search history below it, a spinner while a search runs, then the results with promoted rows
// first and 20 results a page. "取消" shrinks it back. The host keeps the bar and calls the
// scroll-hiding operations from its own scroll callbacks; the variants say what is searched and
// how a result row looks. The rows and their paging are ColumnSearchResults, what the table lists
// is ColumnSearchListing, the table's section is ColumnSearchTable and the search in flight is
// ColumnSearchRequest; the load-more footer is a PagedTableList's on the results' paging. GUI
// thread.
class ColumnSearchBar : public pf::View,
                        public JurvanSearchBarDelegate,
                        public pf::GestureRecognizerDelegate,
                        public ColumnSearchBarHistoryHelperDelegate,
                        public JVDragFooterViewDelegate
{
    Q_OBJECT

public:
    enum State : quint32 { ColumnSearchBarStateCollapsed = 0, ColumnSearchBarStateExpanded = 1 };
    using ItemPtr = ColumnSearchResults::ItemPtr;
    using AdItemPtr = std::shared_ptr<AdSearchResultItem>;
    using ItemList = ColumnSearchResults::ItemList;
    using AdItemList = ColumnSearchResults::AdItemList;
    // (error, promoted items, result items); both lists nil after a failure or an odd reply.
    using SearchCompletion = ColumnSearchRequest::Completion;

    static constexpr qreal kHeight = 38;
    static constexpr int kPageSize = ColumnSearchResults::kPageSize;
    static constexpr qreal kFooterHeight = 56;
    static constexpr double kMoveDuration = 0.3;

    explicit ColumnSearchBar(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ColumnSearchBar() override;

    // (screen width, 38) whatever is asked.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    State state() const { return m_state; }
    void setState(State state);
    ColumnSearchBarDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(ColumnSearchBarDataSource *dataSource) { m_dataSource = dataSource; }
    ColumnSearchBarDelegate *delegate() const { return m_delegate; }
    void setDelegate(ColumnSearchBarDelegate *delegate) { m_delegate = delegate; }

    JurvanSearchBar *searchBar() const { return m_searchBar; }
    pf::TableView *tableView() const { return m_tableView; }
    SearchingIndicatorView *searchingIndicator() const { return m_searchingIndicator; }
    JurvanSeparator *searchBarSeparator() const { return m_searchBarSeparator; }
    pf::View *fakeStatusBar() const { return m_fakeStatusBar; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    // The results' load-more footer and its paging.
    PagedTableList &pagedResults() { return m_paged; }
    ColumnSearchBarHistoryHelper *historyHelper() const { return m_historyHelper; }
    const ColumnSearchListing &listing() const { return m_listing; }
    const ColumnSearchResults &results() const { return m_results; }
    bool shouldShowHistory() const { return m_listing.showsHistory(); }
    bool isFetchingMore() const { return m_results.isFetchingMore(); }
    bool resultIsNoMore() const { return m_results.isNoMore(); }
    // Nil after a cancel; promoted rows always come first.
    const std::optional<ItemList> &resultData() const { return m_results.rows(); }

    // Searching indicator, centred in the bar.
    void startSearchingAnimating();
    void stopSearchingAnimating();

    // Pass-throughs to the table, for the data sources that make the rows.
    pf::TableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);
    void scrollToTop();
    void setPlaceholder(const QString &placeholder);
    QString placeholder() const;
    void setText(const QString &text);
    QString text() const;

    // Moving between the host's list and the view it expands into.
    void expandFromView(pf::View *from, pf::View *to, const QRectF &toFrame, std::function<void()> completion);
    void collapseFromView(pf::View *from, pf::View *to, const QRectF &toFrame, std::function<void()> completion);

    // Scroll hiding in the host's list.
    void hideWithScrollView(pf::ScrollView *scrollView, bool animated = true);
    void showOrHideWithScrollView(pf::ScrollView *scrollView);
    void searchScrollViewWillBeginDragging(pf::ScrollView *scrollView);
    void searchScrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate);
    void searchScrollViewWillBeginDecelerating(pf::ScrollView *scrollView);

    // Results and paging.
    // Starts a search of the bar's column (GET "search/article", 20 a page, the offset left out
    // when nil); the completion runs once on the GUI thread.
    static std::shared_ptr<WelmRequestOperation> searchWithKeyword(const QString &keyword, const QString &clipId,
                                                                   const QString &offset, SearchCompletion completion)
    {
        return ColumnSearchRequest::search(keyword, clipId, offset, std::move(completion));
    }
    // Takes one reply into the list (the variants call it from the completion above).
    void disposeAdResults(const std::optional<AdItemList> &ads, const std::optional<ItemList> &items,
                          const std::optional<pf::Error> &apiError);
    void setResultData(const std::optional<ItemList> &rows);
    static bool isNoMoreOfSinglePassResultData(const std::optional<ItemList> &items)
    {
        return ColumnSearchResults::isLastPage(items);
    }
    void setResultIsNoMore(bool noMore);
    void searchBarDelegateDidFinishLoadMore();
    // The row offset of the next page (whole pages of 20 rows, promoted rows included).
    int next() const { return m_results.next(); }
    QString resultOffset() const { return QString::number(next()); }
    bool hasData() const { return m_results.hasData(); }
    bool shouldShowPrompt() const;
    QString promptText() const;
    bool shouldEnableCleanupTap() const;

    // JurvanSearchBarDelegate.
    std::optional<bool> searchBarShouldBeginEditing(JurvanSearchBar *field) override;
    void searchBarTextDidBeginEditing(JurvanSearchBar *field) override;
    void searchBarTextDidEndEditing(JurvanSearchBar *field) override;
    void searchBarCancelButtonClicked(JurvanSearchBar *field) override;
    void searchBarSearchButtonClicked(JurvanSearchBar *field) override;
    std::optional<bool> searchBarShouldReturn(JurvanSearchBar *field) override;

    // Touches.
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;

    // History store.
    void historyHelperDidLoadData(ColumnSearchBarHistoryHelper *helper) override;
    void historyHelperDidCleanupAllData(ColumnSearchBarHistoryHelper *helper) override;
    void historyHelperDidRemoveHistory(ColumnSearchBarHistoryHelper *helper, const QString &history) override;

    // Load-more footer. Asked directly, the bar asks for the page at the offset whatever the end
    // said: the offset, not the end, says what comes.
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

protected:
    void layoutSubviews() override;
    // The search the variants share: cancels the running one, searches the field's text in the
    // bar's column and hands the reply to disposeAdResults unless a newer search has started.
    void performSearch(const QString &offset);
    // The column id from the delegate; nil without one.
    QString clipId() const;

private:
    void updateComponentsWithState(State state, bool animated);
    void updateUnanimatableComponentsWithState(State state);
    void moveToFrame(const QRectF &frame, State state, bool changeUnanimatableFirst, bool animated,
                     std::function<void()> completion);
    void viewTapped();
    void fakeStatusBarTapped();
    void reloadHistory();
    void searchNextPage();

    State m_state = ColumnSearchBarStateCollapsed;
    ColumnSearchBarDataSource *m_dataSource = nullptr;
    ColumnSearchBarDelegate *m_delegate = nullptr;
    JurvanSearchBar *m_searchBar;
    pf::TableView *m_tableView;
    SearchingIndicatorView *m_searchingIndicator;
    JurvanSeparator *m_searchBarSeparator;
    QPointer<pf::View> m_fakeStatusBar;
    pf::TapGestureRecognizer *m_tap;
    ColumnSearchBarHistoryHelper *m_historyHelper;
    ColumnSearchTable *m_table;
    QPointF m_previousContentOffset;
    ColumnSearchListing m_listing;
    ColumnSearchResults m_results;
    ColumnSearchRequest m_request;
    PagedTableList m_paged;
};
