#pragma once

namespace pf {

// Has the system's font list read on a worker thread while the launch goes on. The first text
// measured on the GUI thread would otherwise wait there for fontconfig to read its settings and
// caches; with the list read, it only opens the font it draws with.
class FontDatabaseWarmUp
{
public:
    // After the application object exists; a second call does nothing.
    static void start();
};

} // namespace pf
