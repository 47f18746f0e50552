#pragma once

#include "Platform/UI/Images/Image.h"

class QWidget;

// Photos made upright and size-limited before they are stored or uploaded, round avatars, and
// views rendered to images. The photo operations use no screen state: any thread (they draw at
// full size, so keep them off the GUI thread); the others GUI thread.
class JVSDUtilitiesImageTransforms
{
public:
    static constexpr int MaxPhotoSide = 640;

    JVSDUtilitiesImageTransforms() = delete;

    // Upright, at scale 1, the longer side at most 640 pixels (the other rounded to the nearest
    // pixel).
    static pf::Image scaleAndRotateImage(const pf::Image &image);
    // Upright at scale 1, one pixel per point of the image's size; an upright image unchanged.
    static pf::Image imageWithFixedOrientation(const pf::Image &image);
    // Upright at scale 1; the width of the bitmap as stored is limited to maxWidth points. An
    // upright image is only fitted to the width.
    static pf::Image imageWithFixedOrientation(const pf::Image &image, qreal maxWidth);
    // Scaled to the width (the image's own when 0 or less), height in proportion, clipped to the
    // inscribed ellipse, at the screen's scale.
    static pf::Image circleImageWithImage(const pf::Image &image, qreal fitToMaxWidth);
    // The view and its subviews at the screen's scale; a null image for no view.
    static pf::Image imageForView(QWidget *view);
};
