#pragma once

#include <memory>

#include "Platform/UI/Images/Image.h"

class JurvanImage;

namespace pf {
class ImageView;
}

// Shows a server image in an image view at the view's size.
class UIImageViewJurvanImage
{
public:
    UIImageViewJurvanImage() = delete;

    // Loads the image sized to the view's current bounds (a view not laid out yet asks for the
    // full-size image), retrying an address that failed before. An image without an id leaves
    // the view as it is.
    static void setJurvanImage(pf::ImageView &view, const std::shared_ptr<JurvanImage> &image,
                               const pf::Image &placeholder = pf::Image());
};
