#pragma once

#include "ViewControllers/Payment/PhoneVerificationTableViewCellDelegate.h"

class PhoneVerificationCheckTableViewCell;

// Also asked before the code button asks for a code, and told when it does.
class PhoneVerificationCheckTableViewCellDelegate : public PhoneVerificationTableViewCellDelegate
{
public:
    virtual bool cellShouldBeginCheck(PhoneVerificationCheckTableViewCell *cell)
    {
        (void)cell;
        return true;
    }
    virtual void cellDidClickCheckButton(PhoneVerificationCheckTableViewCell *cell) { (void)cell; }
};
