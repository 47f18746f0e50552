/*
 * Lets the pager report a tap without knowing its owner's class.
 */
#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

class ProductImagesView;

// Hears a tap on the product pictures.
class ProductImagesViewDelegate
{
public:
    virtual ~ProductImagesViewDelegate() = default;

    // The index is the picture's zero-based place in the list.
    virtual void imagesViewDidSelectImageAtIndex(ProductImagesView *imagesView, const JurvanImageSource &image,
                                                 int index) = 0;
};
