#pragma once

#include <QString>

class ColumnSearchBarHistoryHelper;

// What the search history tells its bar; every notice arrives on the GUI thread.
class ColumnSearchBarHistoryHelperDelegate
{
public:
    virtual ~ColumnSearchBarHistoryHelperDelegate() = default;

    virtual void historyHelperDidLoadData(ColumnSearchBarHistoryHelper *helper) = 0;
    virtual void historyHelperDidCleanupAllData(ColumnSearchBarHistoryHelper *helper) = 0;
    virtual void historyHelperDidRemoveHistory(ColumnSearchBarHistoryHelper *helper, const QString &history) = 0;
    virtual void historyHelperDidSyncData(ColumnSearchBarHistoryHelper *helper) { (void)helper; }
};
