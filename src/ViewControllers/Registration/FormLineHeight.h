#pragma once

#include "Platform/UI/Controls/Font.h"

#include <QFont>

#include <cmath>

// A form's one-line label is as high as its font's line, rounded up to whole points so that the
// rows below it start on a whole point.
inline qreal formLineHeight(const QFont &font)
{
    return std::ceil(float(pf::Font::lineHeight(font)));
}
