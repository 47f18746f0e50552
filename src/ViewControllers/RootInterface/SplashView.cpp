/*
 * Covers the window with one picture for three seconds, then fades it out and tells the caller it
 * has gone. Both show functions build the view, put a picture in it and call start(), which runs
 * the single-shot timer. Its timeout, or a direct call, leads to dismiss(). The view deletes
 * itself after the fade, so a caller that keeps the returned pointer needs a guarded one.
 */
#include "ViewControllers/RootInterface/SplashView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "UICommon/Images/JurvanImageView.h"

// The view adds itself to the window, so the show functions add the picture but not the view.
SplashView::SplashView(pf::Window *window, Hidden hidden) : pf::View(window->bounds()), m_hidden(std::move(hidden))
{
    setBackgroundColor(Qt::white);
    setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_displayTimer.setSingleShot(true);
    m_displayTimer.setInterval(kDisplayMilliseconds);
    connect(&m_displayTimer, &QTimer::timeout, this, &SplashView::dismiss);
    window->addSubview(this);
    // A full-screen picture: the status bar's text, light or dark, would sit on whatever it shows.
    pf::Window::setStaysAboveStatusBar(this, true);
}

SplashView *SplashView::showFirstRunSplash(pf::Window *window, Hidden hidden)
{
    if (!window)
        return nullptr;
    auto *splash = new SplashView(window, std::move(hidden));
    auto *picture = new pf::ImageView(splash->bounds());
    picture->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    picture->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // White until the picture is decoded: the first frame does not wait for it.
    UIImageThemes::showImageNamed(FirstRunImageName, picture, [picture](const pf::Image &image) { picture->setImage(image); });
    splash->addSubview(picture);
    splash->start();
    return splash;
}

void SplashView::prefetchFirstRunImage()
{
    UIImageThemes::prefetchImageNamed(FirstRunImageName);
}

SplashView *SplashView::showCachedSplash(pf::Window *window, const QString &imageId, Hidden hidden)
{
    // Tested before anything is built, so that an advertisement without a picture does not cover
    // the window with plain white.
    if (!window || imageId.isEmpty() || !ImageCacheAccess::isCachedImageForId(imageId))
        return nullptr;
    auto *splash = new SplashView(window, std::move(hidden));
    auto *picture = new JurvanImageView(splash->bounds(), Qt::white);
    picture->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    picture->displayImageId(imageId, QSizeF(), int(pf::ImageView::ContentMode::ScaleAspectFill));
    splash->addSubview(picture);
    splash->start();
    return splash;
}

void SplashView::start()
{
    m_displayTimer.start();
}

void SplashView::dismiss()
{
    // The timer and a caller can both arrive here; the flag stops a second fade and a second call
    // of the callback.
    if (m_hiding)
        return;
    m_hiding = true;
    m_displayTimer.stop();
    QPointer<SplashView> self(this);
    pf::ViewAnimation::animate(
        kFadeDuration, [self] {
            if (self)
                self->setAlpha(0);
        },
        [self](bool) {
            if (!self)
                return;
            // Taken out of the view first and called last, so the callback runs when the splash
            // has already left the window.
            Hidden hidden = std::move(self->m_hidden);
            self->removeFromSuperview();
            self->deleteLater();
            if (hidden)
                hidden();
        });
}
