#pragma once

#include "UICommon/Cells/UserInfoCellViewDelegate.h"

// The featured card's owner row adds the review counter and the shop's address to the avatar.
class EssenceUserInfoCellViewDelegate : public UserInfoCellViewDelegate
{
public:
    virtual void cellViewDidClickCommentButton(UserInfoCellView *cellView) { (void)cellView; }
    virtual void cellViewDidClickRegionArea(UserInfoCellView *cellView) { (void)cellView; }
};
