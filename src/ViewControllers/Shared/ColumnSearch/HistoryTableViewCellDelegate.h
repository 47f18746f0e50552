/*
 * Lets a history row report its clear button without knowing who handles it.
 */
#pragma once

class HistoryTableViewCell;

class HistoryTableViewCellDelegate
{
public:
    virtual ~HistoryTableViewCellDelegate() = default;
    virtual void cellDidClickClearButton(HistoryTableViewCell *cell) = 0;
};
