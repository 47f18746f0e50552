#pragma once

#include "ViewControllers/Payment/PaymentTextViewTableViewCellDelegate.h"

class OrderClosedDetailTextViewTableViewCell;

// The closing form as the owner of its message row: it decides whether the message may be edited.
class OrderClosedDetailTextViewTableViewCellDelegate : public PaymentTextViewTableViewCellDelegate
{
public:
    // Without an answer the message does not edit.
    virtual bool cellShouldBeginEditing(OrderClosedDetailTextViewTableViewCell *cell)
    {
        (void)cell;
        return false;
    }
};
