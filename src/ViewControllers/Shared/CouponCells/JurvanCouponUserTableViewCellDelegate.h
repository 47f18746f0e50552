#pragma once

class JurvanCouponUserBaseTableViewCell;

// The owner of a user row hears of a tap on its message icon.
class JurvanCouponUserTableViewCellDelegate
{
public:
    virtual ~JurvanCouponUserTableViewCellDelegate() = default;

    virtual void couponUserTableViewCellDidClickMessageIcon(JurvanCouponUserBaseTableViewCell *cell) { (void)cell; }
};
