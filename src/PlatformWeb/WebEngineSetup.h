#pragma once

namespace pf {

// The process-wide setup the web engine needs, in one call that the program's main (and a test
// program's main) makes before it creates the application object:
// - the app's scheme (WebResources) registered with the engine, which takes schemes only then;
// - OpenGL contexts shared between windows, as the engine requires;
// - Qt Quick (which draws the engine's widget) in software, unless QT_QUICK_BACKEND says
//   otherwise: there is no GPU offscreen or under Xvfb, and a software widget is one that
//   ViewRenderer can draw into a picture;
// - the browser's flags, added to any in QTWEBENGINE_CHROMIUM_FLAGS: software rendering (it
//   runs offscreen and under Xvfb, where there is no GPU) and no background traffic to
//   outside services;
// - when the process runs as root, the browser's sandbox off (QTWEBENGINE_DISABLE_SANDBOX):
//   the browser refuses to start as root with it.
class WebEngineSetup
{
public:
    static void prepareProcess();
};

} // namespace pf
