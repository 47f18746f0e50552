#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

class ProductDetailImagesView;

// Hears a tap on the product page's pictures (the page opens its picture browser).
class ProductDetailImagesViewDelegate
{
public:
    virtual ~ProductDetailImagesViewDelegate() = default;

    virtual void imagesViewDidSelectImageAtIndex(ProductDetailImagesView *imagesView, const JurvanImageSource &image,
                                                 int index) = 0;
};
