#pragma once

#include "UICommon/Cells/UserInfoCellViewDelegate.h"

class SellerOrderHeaderCellView;

// Told when the phone button of a buyer line is tapped.
class SellerOrderHeaderCellViewDelegate : public UserInfoCellViewDelegate
{
public:
    virtual void cellViewDidClickAccessoryButton(SellerOrderHeaderCellView *cellView) = 0;
};
