#pragma once

class PaymentTextViewTableViewCell;

// Told when the text view of a cell starts or stops being edited; both optional.
class PaymentTextViewTableViewCellDelegate
{
public:
    virtual ~PaymentTextViewTableViewCellDelegate() = default;
    virtual void cellDidEndEditing(PaymentTextViewTableViewCell *cell) { (void)cell; }
    virtual void cellDidBeginEditing(PaymentTextViewTableViewCell *cell) { (void)cell; }
};
