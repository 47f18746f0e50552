#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"

#include <QJsonValue>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

namespace pf {
class IndexPath;
class ScrollView;
class TableView;
class View;
} // namespace pf

// The paging of a paged table, held by its screen: pull the table down past -39 to reload, drag
// 40 points past its end or tap its footer for the next page. It keeps the paging state (a
// CursorPaging), the refresh header, the load-more footer and the empty line, and calls the
// screen's hooks; the screen issues the requests there and reports back with the two reset
// operations, also after a failure (keeping its rows). A "next" the end rule ends (by default
// "-1") ends the paging: store it with setNext(). The screen forwards its table's scrolling and
// cell display here; the part is the header's and the footer's delegate itself. A list drawn by
// another scroll view (a flow of tiles) pages on the same part: it attaches its scroll view and
// places the footer itself.
//
// A refresh outdates a running load-more: its page must not land on the fresh list. The part
// stops it (the cancel hook, the footer back to normal) and moves the paging generation on; the
// screen takes pagingGeneration() when it sends a request and drops a reply whose generation
// isPagingGenerationCurrent() no longer accepts. No load-more starts while a refresh runs, nor
// once the list ended, however the footer is asked.
class PagedTableList : public JVRefreshTableHeaderDelegate, public JVDragFooterViewDelegate
{
public:
    struct Hooks {
        // Start the first-page request; none for a screen that sends its first pages itself
        // after refresh().
        std::function<void()> firstPage;
        // Start the request of the page at next().
        std::function<void()> nextPage;
        // A refresh began while a next page was loading: cancel that request.
        std::function<void()> cancelMore;
        // Whether the footer goes into the table when this row shows (paged lists: their last
        // row); never without one.
        std::function<bool(const pf::IndexPath &)> showsFooterAtRow;
        // A list whose rules decide on a next page themselves (they may refuse it) and mark it on
        // its way (nextPageOnItsWay, or on the paging they keep): the footer's ask goes to
        // nextPage unmarked.
        bool rulesStartNextPage = false;
    };

    static constexpr qreal kFooterHeight = 56;

    explicit PagedTableList(Hooks hooks, CursorPaging::EndRule endsAt = &CursorPaging::endsAtMinusOneOnly);
    // Pages on the paging state a list's rules class keeps (and its tests read).
    PagedTableList(Hooks hooks, CursorPaging &paging);
    ~PagedTableList() override;
    PagedTableList(const PagedTableList &) = delete;
    PagedTableList &operator=(const PagedTableList &) = delete;

    // The table paged, and the view that keeps the footer, hidden, while the table shows none.
    void attach(pf::TableView *table, pf::View *parking);
    // The scroll view of a list that is not a table: its screen puts the footer in and out.
    void attachScrollView(pf::ScrollView *scrollView);
    void loadFooter(qreal height = kFooterHeight);
    void loadHeader(const QRectF &frame = JVDragRefreshTableHeaderView::defaultFrame());
    // The line an answered, empty list shows.
    void loadEmptyListLabel(const QString &text = EmptyListLabel::DefaultText);

    JVDragRefreshTableHeaderView *header() const { return m_header; }
    JVDragFooterView *footer() const { return m_footer; }
    EmptyListLabel *emptyListLabel() const { return m_emptyListLabel; }

    QString next() const { return m_paging->next(); }
    // Stores the server's cursor; one that ends the list sets isNoMore and takes the footer out.
    void setNext(const QString &next);
    // The same for the cursor of a page's reply (CursorPaging::takeCursorOf).
    void takeCursorOf(const QJsonValue &reply);
    const CursorPaging &paging() const { return *m_paging; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool isFetchingMore() const { return m_paging->isFetchingMore(); }
    bool isNoMore() const { return m_paging->isNoMore(); }
    void setIsNoMore(bool noMore) { noMore ? m_paging->close() : m_paging->reopen(); }
    // For a list whose rules keep their own cursor: the part takes their "no more", and the
    // footer goes at the end.
    void followNoMore(bool noMore);

    int pagingGeneration() const { return m_pagingGeneration; }
    bool isPagingGenerationCurrent(int generation) const { return generation == m_pagingGeneration; }

    // A first page begins, as a pull that reaches -39 begins one.
    void refresh();
    // A first page the screen asked for itself begins: the same rule, without the first-page hook.
    void beginRefresh();
    // A first page arrived (or failed): clears isNoMore and isRefreshing, hides the header.
    void resetTableRefreshSubview();
    // The same for a list whose rules took the first page's end (or kept the last one after a
    // failure) before the screen hears of it: isNoMore stays.
    void finishRefresh();
    // A next page arrived (or failed): clears isFetchingMore, the footer back to normal.
    void resetTableDragFooterView();
    // A next page the list asked for by itself (after an empty one) is on its way: the footer
    // shows it loading.
    void nextPageOnItsWay();
    // As if the user pulled the table to -39 and let go.
    void pullTableViewToRefresh();

    void scrollViewDidScroll(pf::ScrollView *scrollView);
    void scrollViewDidEndDragging(pf::ScrollView *scrollView);
    void tableViewWillDisplayCell(const pf::IndexPath &indexPath);
    // Puts the footer under the table's rows, or takes it out (a list leaving the table to
    // another takes its footer along).
    void setFooterInstalled(bool installed);

    void refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *view) override;
    bool refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *view) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

private:
    bool footerIsInstalled() const;

    Hooks m_hooks;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<pf::TableView> m_table; // null for a list that is not a table
    QPointer<pf::View> m_parking;
    QPointer<JVDragRefreshTableHeaderView> m_header;
    QPointer<JVDragFooterView> m_footer;
    QPointer<EmptyListLabel> m_emptyListLabel;
    CursorPaging m_ownPaging;
    CursorPaging *m_paging; // its own or the rules'
    bool m_isRefreshing = false;
    int m_pagingGeneration = 0;
};
