#pragma once

class PaymentSettingTableViewCell;

// The payment settings hear of a tap on a row's action text.
class PaymentSettingTableViewCellDelegate
{
public:
    virtual ~PaymentSettingTableViewCellDelegate() = default;
    virtual void cellDidClickActionIdentifier(PaymentSettingTableViewCell *cell) = 0;
};
