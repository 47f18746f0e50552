#include "ViewControllers/UserHome/UserHomeTableSource.h"

#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"

void UserHomeTableSource::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (m_refreshView)
        m_refreshView->refreshScrollViewDidScroll(scrollView);
}

void UserHomeTableSource::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    if (m_refreshView)
        m_refreshView->refreshScrollViewDidEndDragging(scrollView);
}
