#pragma once

#include <memory>

#include "Platform/UI/Images/Image.h"

class JurvanDraftImage;

namespace pf {
class ImageView;
}

// Shows a draft image in an image view, whether it is still on the device or already uploaded.
class UIImageViewJurvanDraftImage
{
public:
    UIImageViewJurvanDraftImage() = delete;

    // The picture held on the device when there is one (or when the draft image has no server
    // id, so that one with neither clears the view); otherwise the uploaded image at the view's
    // width, retrying an address that failed before. Nothing happens without a draft image.
    static void setImageWithDraftImage(pf::ImageView &view, const std::shared_ptr<JurvanDraftImage> &draftImage,
                                       const pf::Image &placeholder = pf::Image());
};
