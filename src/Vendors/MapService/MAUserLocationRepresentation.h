#pragma once

#include "Platform/UI/Images/Image.h"

#include <QtGlobal>

// How the map draws the user's own mark when its owner gives no view for it: the image, and the
// width of the ring around it. No heading indicator can be shown here: a desktop has no compass.
struct MAUserLocationRepresentation
{
    pf::Image image;
    qreal lineWidth = 0;
    bool showsHeadingIndicator = false;
};
