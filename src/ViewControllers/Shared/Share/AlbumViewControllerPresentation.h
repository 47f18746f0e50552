#pragma once

namespace pf {
class View;
class ViewController;
} // namespace pf

class AlbumBaseViewController;

// Presents an album over the application from a picture on screen: the album covers the window
// at once and fades in over the picture's place.
class AlbumViewControllerPresentation
{
public:
    static constexpr double kFadeDuration = 0.3;

    AlbumViewControllerPresentation() = delete;

    // The presenting screen owns nothing afterwards; the album closes itself by dismissal.
    static void presentAlbumViewController(pf::ViewController *presenting, AlbumBaseViewController *album,
                                           pf::View *referencedImageView);
};
