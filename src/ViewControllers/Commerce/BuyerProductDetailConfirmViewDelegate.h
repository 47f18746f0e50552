#pragma once

#include <QtGlobal>

class BuyerProductDetailConfirmView;

// What the purchase sheet tells the product page; the page refreshes the sheet and decides.
class BuyerProductDetailConfirmViewDelegate
{
public:
    virtual ~BuyerProductDetailConfirmViewDelegate() = default;
    // The quantity was changed by a button or by the end of typing.
    virtual void confirmViewValueDidChange(BuyerProductDetailConfirmView *view) = 0;
    // The number field started editing: the keyboard will show.
    virtual void confirmViewDidBeginEdit(BuyerProductDetailConfirmView *view) = 0;
    // The number being typed has become this value.
    virtual void confirmViewWillChangeToQuantity(BuyerProductDetailConfirmView *view, qint64 quantity) = 0;
};
