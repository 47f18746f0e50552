#pragma once

class AccountLoginTableViewCell;

// What an input row of the login form asks and tells the form.
class AccountLoginTableViewCellDelegate
{
public:
    virtual ~AccountLoginTableViewCellDelegate() = default;
    virtual bool cellShouldBeginEditing(AccountLoginTableViewCell *cell) = 0;
    virtual void cellDidEndEditing(AccountLoginTableViewCell *cell) = 0;
    virtual bool cellShouldReturn(AccountLoginTableViewCell *cell) = 0;
};
