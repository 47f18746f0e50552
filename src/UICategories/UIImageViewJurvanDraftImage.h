#pragma once

#include <memory>

class JurvanDraftImage;

namespace pf {
class ImageView;
} // namespace pf

// A picture of a draft in an image view: the local picture while there is one (or while the
// picture has no server id yet), else the server's copy at the view's width.
class UIImageViewJurvanDraftImage
{
public:
    UIImageViewJurvanDraftImage() = delete;

    static void setImageWithDraftImage(pf::ImageView *imageView, const std::shared_ptr<JurvanDraftImage> &draftImage);
};
