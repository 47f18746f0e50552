#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

#include <QSizeF>
#include <QtGlobal>

class JurvanGridingImagesView;

// Taps and size changes of the picked-images grid; every call is optional.
class JurvanGridingImagesViewDelegate
{
public:
    virtual ~JurvanGridingImagesViewDelegate() = default;

    // The image's place among the images shown.
    virtual void imagesViewDidSelectImage(JurvanGridingImagesView *view, const JurvanImageSource &image, qint32 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(image);
        Q_UNUSED(index);
    }
    virtual void imagesViewDidClickAddButton(JurvanGridingImagesView *view) { Q_UNUSED(view); }
    // Before the grid takes a new size.
    virtual void imagesViewWillChangeToSize(JurvanGridingImagesView *view, const QSizeF &size)
    {
        Q_UNUSED(view);
        Q_UNUSED(size);
    }
};
