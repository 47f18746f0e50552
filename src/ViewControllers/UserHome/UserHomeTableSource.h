#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"

#include <QPointer>

// The rows of the user's own home, which also hand the table's drags to its pull-to-refresh header.
class UserHomeTableSource : public JurvanTableViewDataSource
{
public:
    void setRefreshView(JVDragRefreshTableHeaderView *view) { m_refreshView = view; }

    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

private:
    QPointer<JVDragRefreshTableHeaderView> m_refreshView;
};
