#pragma once

#include <QtGlobal>

class JurvanShopCell;

// What a shop card reports to the screen or view that owns it; the card acts on no tap itself.
// Every call is optional.
class JurvanShopCellDelegate
{
public:
    virtual ~JurvanShopCellDelegate() = default;

    // The accessory button, with the card's accessory type (JurvanShopCell::AccessoryType).
    virtual void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType)
    {
        Q_UNUSED(cell);
        Q_UNUSED(accessoryType);
    }
    // The message button of the Default1 style, with the card's current accessory type.
    virtual void shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType)
    {
        Q_UNUSED(cell);
        Q_UNUSED(accessoryType);
    }
    // A thumbnail of the Gallery style's strip, by its index in the pictures given to the card.
    virtual void shopCellSubimageViewTappedAtIndex(JurvanShopCell *cell, qint64 index)
    {
        Q_UNUSED(cell);
        Q_UNUSED(index);
    }
};
