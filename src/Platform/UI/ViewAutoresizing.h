#pragma once

#include "Platform/UI/View.h"

#include <QRectF>
#include <QSizeF>

namespace pf {

// The phone's autoresizing rule: a change of the superview's size is shared among a subview's
// flexible parts (leading margin, size, trailing margin) in proportion to their sizes, on each
// axis; with no flexible part the subview stays.
class ViewAutoresizing
{
public:
    static QRectF resized(const QRectF &frame, View::Autoresizing mask, const QSizeF &oldSuperSize,
                          const QSizeF &newSuperSize);
};

} // namespace pf
