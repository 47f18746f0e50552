#pragma once

#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

namespace pf {
class Window;
} // namespace pf

// The splash the application shows over its window at start-up: on the very first run the
// application's own picture ("launch_splash") for 3 s, later the splash advertisement for 3 s
// when its picture is already in the image cache (a picture not yet fetched is not waited for).
// It then fades out, takes itself away and calls `hidden`, after which the launch may show its
// toasts.
class SplashView : public pf::View
{
    Q_OBJECT

public:
    using Hidden = std::function<void()>;

    static constexpr int kDisplayMilliseconds = 3000;
    static constexpr double kFadeDuration = 0.3;
    static inline const QString FirstRunImageName = QStringLiteral("launch_splash");

    // Null (and no call) without a window.
    static SplashView *showFirstRunSplash(pf::Window *window, Hidden hidden);
    // Starts reading the first run's picture on a worker, so that the launch builds its root
    // while it is read rather than before.
    static void prefetchFirstRunImage();
    // Null (and no call) without a window or when the advertisement's picture is not cached.
    static SplashView *showCachedSplash(pf::Window *window, const QString &imageId, Hidden hidden);

    // The timer that ends the display.
    QTimer &displayTimer() { return m_displayTimer; }
    // Fades out now; the later calls do nothing.
    void dismiss();

private:
    SplashView(pf::Window *window, Hidden hidden);
    void start();

    Hidden m_hidden;
    QTimer m_displayTimer;
    bool m_hiding = false;
};
