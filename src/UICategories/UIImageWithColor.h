#pragma once

#include "Platform/UI/Images/Image.h"

#include <QColor>

// One-colour images, stretched wherever a plain colour must be given as an image.
class UIImageWithColor
{
public:
    UIImageWithColor() = delete;

    // 1 x 1 point at scale 1.
    static pf::Image imageWithColor(const QColor &color);
};
