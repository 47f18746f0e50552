#pragma once

class DiscountCodeVerifyCell;

namespace pf {
class TextView;
} // namespace pf

// The screen behind the share discount code row: told when the code field is edited and when
// the button is tapped (it reads the code from the cell's text field).
class DiscountCodeVerifyCellDelegate
{
public:
    virtual ~DiscountCodeVerifyCellDelegate() = default;
    virtual void discountCodeVerifyCellWillBeginEditing(DiscountCodeVerifyCell *cell, pf::TextView *textView) = 0;
    virtual void discountCodeVerifyCellDidEndEditing(DiscountCodeVerifyCell *cell, pf::TextView *textView) = 0;
    virtual void discountCodeVerifyCellDidTapButton(DiscountCodeVerifyCell *cell) = 0;
};
