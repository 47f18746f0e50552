#pragma once

#include <QDateTime>

class JVDragRefreshTableHeaderView;

// The owner of a pull-to-refresh header: it starts the reload and says whether one runs.
class JVRefreshTableHeaderDelegate
{
public:
    virtual ~JVRefreshTableHeaderDelegate() = default;
    virtual void refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *view) = 0;
    virtual bool refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *view) = 0;
    virtual QDateTime refreshTableHeaderDataSourceLastUpdated(JVDragRefreshTableHeaderView *view)
    {
        (void)view;
        return {};
    }
};
