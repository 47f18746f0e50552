#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

#include <QtGlobal>

class UserContentContainerCellView;

// What a user-and-content block passes on from its user line and its content block.
class UserContentContainerCellViewDelegate
{
public:
    virtual ~UserContentContainerCellViewDelegate() = default;
    virtual void cellViewDidClickAvatar(UserContentContainerCellView *cellView) { (void)cellView; }
    virtual void cellViewDidSelectImage(UserContentContainerCellView *cellView, const JurvanImageSource &image,
                                        quint64 index)
    {
        (void)cellView;
        (void)image;
        (void)index;
    }
};
