/*
 * Presents an album without the platform's animation and fades its view in instead. The picture it
 * was opened from is hidden during the fade and shown again when it ends.
 */
#include "ViewControllers/Shared/Share/AlbumViewControllerPresentation.h"

#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"

#include <QPointer>

void AlbumViewControllerPresentation::presentAlbumViewController(pf::ViewController *presenting,
                                                                 AlbumBaseViewController *album,
                                                                 pf::View *referencedImageView)
{
    if (!album)
        return;
    // With no screen to present it, the album is deleted here, so a caller must not go on using
    // its pointer.
    if (!presenting) {
        delete album;
        return;
    }
    // The view is made transparent before presenting; otherwise the album would appear at full
    // strength before the fade.
    pf::View *albumView = album->view();
    albumView->setAlpha(0);
    presenting->presentViewController(album, false);
    // The picture on screen gives way while the album fades in over it.
    QPointer<pf::View> picture = referencedImageView;
    if (picture)
        picture->setAlpha(0);
    QPointer<pf::View> shown = albumView;
    pf::ViewAnimation::animate(
        kFadeDuration, [shown] {
            if (shown)
                shown->setAlpha(1);
        },
        [picture](bool) {
            if (picture)
                picture->setAlpha(1);
        });
}
