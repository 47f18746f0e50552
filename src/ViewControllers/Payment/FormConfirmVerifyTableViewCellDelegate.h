#pragma once

class FormConfirmVerifyTableViewCell;

// The screen behind the order confirmation's phone row; both optional.
class FormConfirmVerifyTableViewCellDelegate
{
public:
    virtual ~FormConfirmVerifyTableViewCellDelegate() = default;
    virtual void cellDidClickVerifyButton(FormConfirmVerifyTableViewCell *cell) { (void)cell; }
    virtual void cellDidEndEditing(FormConfirmVerifyTableViewCell *cell) { (void)cell; }
};
