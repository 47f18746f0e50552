#pragma once

class JVDragFooterView;

// The owner of a load-more footer: it starts the next page and says whether it may not now.
class JVDragFooterViewDelegate
{
public:
    virtual ~JVDragFooterViewDelegate() = default;
    virtual void refreshFooterDidTriggerRefresh(JVDragFooterView *view) = 0;
    virtual bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) = 0;
};
