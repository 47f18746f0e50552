#pragma once

// Runs the GoogleTest cases of a test program with one QApplication on the offscreen platform
// (unless the environment chose another one) and the data root in a temporary folder. A test
// program's main calls it, after any process-wide setup that must come before the application
// object (as the web engine's does).
int runPortalTests(int argc, char **argv);
