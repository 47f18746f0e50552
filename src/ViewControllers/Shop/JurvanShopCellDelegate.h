#pragma once

class JurvanFormShopCell;

// What a shop card tells its screen: a tap on its accessory button, with the kind of accessory
// (JurvanFormShopCell::PhoneAccessory for the call button).
class JurvanShopCellDelegate
{
public:
    virtual ~JurvanShopCellDelegate() = default;

    virtual void shopCellAccessoryButtonTappedWithAccessoryType(JurvanFormShopCell *cell, int accessoryType) = 0;
};
