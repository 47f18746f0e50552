#pragma once

#include "App/Shell/AppOptions.h"

// Program entry: reads the command line, prepares the process (the web engine's setup, the
// application object, the data root, the resources and the bundle's values, the server), chooses
// the application mode and its delegate, launches it and runs the event loop until the window
// closes or the process is told to stop.
class PortalApplication
{
public:
    PortalApplication() = delete;

    static int run(int argc, char **argv);

private:
    static bool prepareResources(const AppOptions &options);
    static void readBundleInfo();
};
