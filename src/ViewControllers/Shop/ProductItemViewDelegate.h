#pragma once

class ProductItemView;

// What a product row tells its owner about its quantity.
class ProductItemViewDelegate
{
public:
    virtual ~ProductItemViewDelegate() = default;

    // A stepper button was tapped (even against a bound) or typing ended.
    virtual void productItemViewDidChangeCount(ProductItemView *view) = 0;
    virtual void productItemViewDidBeginEdit(ProductItemView *view) = 0;
};
