#pragma once

#include "ViewControllers/Shared/FormCells/BankCardTableViewCellDelegate.h"

class BankCardCodeCheckerTableViewCell;

// The form behind the code row also hears of taps on its "获取验证码" button.
class BankCardCodeCheckerTableViewCellDelegate : public BankCardTableViewCellDelegate
{
public:
    virtual void cellDidClickAccessoryView(BankCardCodeCheckerTableViewCell *cell) { (void)cell; }
};
