#pragma once

class BankCardTableViewCell;

// What a bank-card form row asks its form. A form that does not answer keeps its rows read-only.
class BankCardTableViewCellDelegate
{
public:
    virtual ~BankCardTableViewCellDelegate() = default;
    virtual bool cellShouldBeginEditing(BankCardTableViewCell *cell)
    {
        (void)cell;
        return false;
    }
    // The row's field ended editing; the form reads the field's text.
    virtual void cellDidEndEditing(BankCardTableViewCell *cell) { (void)cell; }
};
