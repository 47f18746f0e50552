#pragma once

#include <QtGlobal>

class ProductConfirmQuantityView;

// What the purchase sheet's quantity row tells the sheet.
class ProductConfirmQuantityViewDelegate
{
public:
    virtual ~ProductConfirmQuantityViewDelegate() = default;
    // A button was tapped or typing ended; the quantity is at least the minimum.
    virtual void quantityViewValueDidChange(ProductConfirmQuantityView *view) = 0;
    virtual void quantityViewDidBeginEdit(ProductConfirmQuantityView *view) = 0;
    // The number being typed has become this value.
    virtual void quantityViewWillChangeToQuantity(ProductConfirmQuantityView *view, qint64 quantity) = 0;
};
