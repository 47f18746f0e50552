#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

#include <QtGlobal>

class ContentInfoCellView;

// What a content block tells its owner: a thumbnail of its strip was tapped (the element of its
// data and its index).
class ContentInfoCellViewDelegate
{
public:
    virtual ~ContentInfoCellViewDelegate() = default;
    virtual void cellViewDidSelectImage(ContentInfoCellView *cellView, const JurvanImageSource &image, quint64 index)
    {
        (void)cellView;
        (void)image;
        (void)index;
    }
};
