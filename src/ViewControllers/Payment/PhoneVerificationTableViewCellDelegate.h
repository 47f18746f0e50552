#pragma once

class PhoneVerificationTableViewCell;

// The screen behind the phone verification's input rows; every call optional (a missing
// permission answers yes).
class PhoneVerificationTableViewCellDelegate
{
public:
    virtual ~PhoneVerificationTableViewCellDelegate() = default;
    virtual bool cellShouldBeginEditing(PhoneVerificationTableViewCell *cell)
    {
        (void)cell;
        return true;
    }
    virtual void cellDidEndEditing(PhoneVerificationTableViewCell *cell) { (void)cell; }
};
