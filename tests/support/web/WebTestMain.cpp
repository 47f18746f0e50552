#include "PlatformWeb/WebEngineSetup.h"
#include "support/TestRunner.h"

// The main of a test program that shows web pages: the web engine's process-wide setup comes
// before the application object. A program built with this file leaves the support library's
// main unused.
int main(int argc, char **argv)
{
    pf::WebEngineSetup::prepareProcess();
    return runPortalTests(argc, argv);
}
