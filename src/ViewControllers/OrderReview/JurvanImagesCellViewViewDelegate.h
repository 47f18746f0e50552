#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

#include <QSizeF>
#include <QtGlobal>

class JurvanImagesCellView;

// Taps and size changes of a review's picture row; every call is optional.
class JurvanImagesCellViewViewDelegate
{
public:
    virtual ~JurvanImagesCellViewViewDelegate() = default;

    virtual void cellViewDidSelectImage(JurvanImagesCellView *cellView, const JurvanImageSource &image, qint32 index)
    {
        Q_UNUSED(cellView);
        Q_UNUSED(image);
        Q_UNUSED(index);
    }
    virtual void cellViewDidClickAddButton(JurvanImagesCellView *cellView) { Q_UNUSED(cellView); }
    // The row's own new size, the insets included.
    virtual void cellViewWillChangeToSize(JurvanImagesCellView *cellView, const QSizeF &size)
    {
        Q_UNUSED(cellView);
        Q_UNUSED(size);
    }
};
