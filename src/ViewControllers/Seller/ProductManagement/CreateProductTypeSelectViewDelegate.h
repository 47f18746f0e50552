#pragma once

class CreateProductTypeSelectView;

// The create-product pop-up reports the seller's choice; its owner opens the next screen and
// removes the pop-up, which never removes itself.
class CreateProductTypeSelectViewDelegate
{
public:
    virtual ~CreateProductTypeSelectViewDelegate() = default;
    // CreateProductTypeSelectView::RetailProductIndex or GroupProductIndex.
    virtual void createProductTypeSelectView(CreateProductTypeSelectView *view, int index) = 0;
    // The seller tapped the dimmed part outside the choices.
    virtual void createProductTypeSelectViewWillHide(CreateProductTypeSelectView *view) = 0;
};
