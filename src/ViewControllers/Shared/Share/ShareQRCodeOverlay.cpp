/*
 * Lays a dark cover over a host view, with a spinner and the code's picture centred on it, and
 * starts loading the picture. show() keeps no pointer to the cover, which goes away through its
 * own tap handler.
 */
#include "ViewControllers/Shared/Share/ShareQRCodeOverlay.h"

#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"

#include <QColor>

namespace {

// The root stack's view, or the screen's own when it was presented or there is no root stack. Null
// when neither exists, and show() then does nothing.
pf::View *qrOverlayHostOf(pf::ViewController *screen)
{
    pf::NavigationController *root = FramePresenter::rootStack(screen);
    const bool overScreen = !root || (screen && FramePresenter::isPresented(screen));
    if (!overScreen)
        return root->view();
    return screen ? screen->view() : nullptr;
}

} // namespace

void ShareQRCodeOverlay::show(pf::ViewController *screen, const QString &imageId)
{
    pf::View *host = qrOverlayHostOf(screen);
    if (!host)
        return;
    QColor dim(Qt::black);
    dim.setAlphaF(kOverlayOpacity);
    auto *overlay = new pf::View(host->bounds());
    overlay->setBackgroundColor(dim);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([](pf::GestureRecognizer *recognizer) {
        // Deleted later rather than at once, because this handler still runs on a recognizer
        // attached to that view.
        if (pf::View *shown = recognizer->view())
            shown->deleteLater();
    });
    overlay->addGestureRecognizer(tap);
    auto *spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::WhiteLarge);
    spinner->sizeToFit();
    spinner->setCenter(overlay->bounds().center());
    spinner->startAnimating();
    overlay->addSubview(spinner);
    auto *code = new pf::ImageView(QRectF(0, 0, kQRCodeSide, kQRCodeSide));
    code->setCenter(overlay->bounds().center());
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(imageId);
    request.options = pf::ImageLoader::Option::RetryFailed;
    code->loadImage(request);
    // Added after the spinner and centred on the same point, so the loaded picture covers it.
    overlay->addSubview(code);
    host->addSubview(overlay);
}
