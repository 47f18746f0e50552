#include "ViewControllers/BaseViewController/PagedTableList.h"

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/TableView.h"

PagedTableList::PagedTableList(Hooks hooks, CursorPaging::EndRule endsAt)
    : m_hooks(std::move(hooks)), m_ownPaging(endsAt), m_paging(&m_ownPaging)
{
}

PagedTableList::PagedTableList(Hooks hooks, CursorPaging &paging) : m_hooks(std::move(hooks)), m_paging(&paging)
{
}

// The views outlive the part in the screen's view: they must not call back into it. A footer
// another list's footer replaced in the table belongs to nobody else.
PagedTableList::~PagedTableList()
{
    if (m_header)
        m_header->setDelegate(nullptr);
    if (!m_footer)
        return;
    m_footer->setDelegate(nullptr);
    if (!m_footer->parentWidget())
        delete m_footer.data();
}

void PagedTableList::attach(pf::TableView *table, pf::View *parking)
{
    m_scrollView = table;
    m_table = table;
    m_parking = parking;
}

void PagedTableList::attachScrollView(pf::ScrollView *scrollView)
{
    m_scrollView = scrollView;
}

// A table's footer waits in the parking view; a flow's belongs to the part until its screen
// places it.
void PagedTableList::loadFooter(qreal height)
{
    m_footer = new JVDragFooterView(QRectF(0, 0, m_scrollView->frame().width(), height));
    m_footer->setBackgroundColor(m_scrollView->backgroundColor());
    m_footer->setDelegate(this);
    if (!m_parking)
        return;
    m_footer->setHidden(true);
    m_parking->addSubview(m_footer);
}

void PagedTableList::loadHeader(const QRectF &frame)
{
    m_header = new JVDragRefreshTableHeaderView(frame);
    m_header->setBackgroundColor(m_scrollView->backgroundColor());
    m_header->setDelegate(this);
    m_scrollView->addSubview(m_header);
}

void PagedTableList::loadEmptyListLabel(const QString &text)
{
    m_emptyListLabel = new EmptyListLabel(m_table, text);
}

bool PagedTableList::footerIsInstalled() const
{
    if (!m_footer || !m_scrollView)
        return false;
    return m_table ? m_table->tableFooterView() == m_footer : m_footer->superview() == m_scrollView;
}

void PagedTableList::setFooterInstalled(bool installed)
{
    if (m_footer && m_table && m_parking)
        m_footer->setInstalled(m_table, installed, m_parking);
}

void PagedTableList::setNext(const QString &next)
{
    m_paging->takeCursor(next);
    followNoMore(m_paging->isNoMore());
}

void PagedTableList::takeCursorOf(const QJsonValue &reply)
{
    m_paging->takeCursorOf(reply);
    followNoMore(m_paging->isNoMore());
}

void PagedTableList::followNoMore(bool noMore)
{
    setIsNoMore(noMore);
    if (noMore)
        setFooterInstalled(false);
}

void PagedTableList::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (footerIsInstalled())
        m_footer->refreshScrollViewDidScroll(m_scrollView);
    if (m_header)
        m_header->refreshScrollViewDidScroll(scrollView);
}

void PagedTableList::scrollViewDidEndDragging(pf::ScrollView *scrollView)
{
    if (footerIsInstalled())
        m_footer->refreshScrollViewDidEndDragging(m_scrollView);
    if (m_header)
        m_header->refreshScrollViewDidEndDragging(scrollView);
}

void PagedTableList::tableViewWillDisplayCell(const pf::IndexPath &indexPath)
{
    if (m_hooks.showsFooterAtRow && m_hooks.showsFooterAtRow(indexPath))
        setFooterInstalled(!m_paging->isNoMore());
}

void PagedTableList::refresh()
{
    beginRefresh();
    if (m_hooks.firstPage)
        m_hooks.firstPage();
}

void PagedTableList::beginRefresh()
{
    m_isRefreshing = true;
    ++m_pagingGeneration;
    if (m_paging->isFetchingMore()) {
        if (m_hooks.cancelMore)
            m_hooks.cancelMore();
        resetTableDragFooterView();
    }
}

void PagedTableList::refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *)
{
    refresh();
}

bool PagedTableList::refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *)
{
    return m_isRefreshing;
}

void PagedTableList::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    if (refreshFooterDataSourceIsLoading(view))
        return;
    if (!m_hooks.rulesStartNextPage)
        m_paging->setFetchingMore(true);
    if (m_hooks.nextPage)
        m_hooks.nextPage();
}

bool PagedTableList::refreshFooterDataSourceIsLoading(JVDragFooterView *)
{
    return !m_paging->canFetchMore() || m_isRefreshing;
}

void PagedTableList::resetTableRefreshSubview()
{
    m_paging->reopen();
    finishRefresh();
}

void PagedTableList::finishRefresh()
{
    m_isRefreshing = false;
    if (m_header)
        m_header->refreshScrollViewDataSourceDidFinishedLoading(m_scrollView);
    if (m_emptyListLabel)
        m_emptyListLabel->listAnswered();
}

void PagedTableList::resetTableDragFooterView()
{
    m_paging->setFetchingMore(false);
    if (m_footer)
        m_footer->refreshScrollViewDataSourceDidFinishedLoading(m_scrollView);
}

void PagedTableList::nextPageOnItsWay()
{
    m_paging->setFetchingMore(true);
    if (m_footer)
        m_footer->setState(JVDragFooterView::Loading);
}

void PagedTableList::pullTableViewToRefresh()
{
    m_scrollView->setContentOffset(QPointF(0, -JVDragRefreshTableHeaderView::triggerHeight()));
    m_header->refreshScrollViewDidEndDragging(m_scrollView);
}
