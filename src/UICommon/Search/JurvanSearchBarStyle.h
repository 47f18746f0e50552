#pragma once

#include "Platform/UI/Images/Image.h"

#include <QColor>
#include <QtGlobal>

// The background colours of the search bar's styles, and the stretchable colour image its inner
// field stands on.
class JurvanSearchBarStyle
{
public:
    JurvanSearchBarStyle() = delete;

    // 0 light grey, 1 the skin colour "g", 2 a warm light grey; an invalid colour (none) for any
    // other style.
    static QColor colorForStyle(quint64 style);
    // A 1 × 1 opaque image of the colour that stretches to any size.
    static pf::Image resizableImageWithFillColor(const QColor &color);
};
