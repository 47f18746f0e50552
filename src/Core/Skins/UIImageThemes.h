#pragma once

#include "Platform/UI/Images/Image.h"

#include <QString>

#include <functional>

class QObject;

// How the application looks up its named images: a theme can replace any picture by holding a
// double-resolution PNG of the same name in its bundle; every other name comes from the
// application's own images (pf::ImageCatalog). Screens take named images only through here.
// GUI thread.
class UIImageThemes
{
public:
    UIImageThemes() = delete;

    // "x" and "x.png" both look for "x@2x.png" in the theme; the theme's file is read afresh on
    // every call, at scale 2.
    static pf::Image imageWithCurrentThemeNamed(const QString &name);
    // For a large picture a screen shows shortly: the application's own image starts being read
    // on a worker (a theme's file is read when asked for, as always).
    static void prefetchImageNamed(const QString &name);
    // Hands the image to `shown` on the GUI thread, unless the context is gone by then: at once
    // when it is ready (a theme's file, or the application's image read already), otherwise from
    // a worker once the reading under way is done, so that the caller's screen is not held up.
    static void showImageNamed(const QString &name, QObject *context, std::function<void(const pf::Image &)> shown);
};
