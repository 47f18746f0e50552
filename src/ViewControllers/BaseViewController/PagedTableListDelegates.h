#pragma once

#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"

// A screen that answers the refresh header's and the load-more footer's calls as the
// PagedTableList it holds does.
class PagedTableListDelegates : public JVRefreshTableHeaderDelegate, public JVDragFooterViewDelegate
{
public:
    void refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *view) override
    {
        pagedTableList().refreshTableHeaderDidTriggerRefresh(view);
    }
    bool refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *view) override
    {
        return pagedTableList().refreshTableHeaderDataSourceIsLoading(view);
    }
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override
    {
        pagedTableList().refreshFooterDidTriggerRefresh(view);
    }
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override
    {
        return pagedTableList().refreshFooterDataSourceIsLoading(view);
    }

protected:
    virtual PagedTableList &pagedTableList() = 0;
};
