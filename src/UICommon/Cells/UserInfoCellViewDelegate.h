#pragma once

class UserInfoCellView;

// What a user line tells its owner.
class UserInfoCellViewDelegate
{
public:
    virtual ~UserInfoCellViewDelegate() = default;
    virtual void cellViewDidClickAvatar(UserInfoCellView *cellView) { (void)cellView; }
};
