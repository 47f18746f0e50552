#pragma once

namespace testing {
class TestEventListener;
}

// Runs the GoogleTest cases of a test program with one QApplication on the offscreen platform
// (unless the environment chose another one) and the data root in a temporary folder. A test
// program's main calls it, after any process-wide setup that must come before the application
// object (as the web engine's does).
int runPortalTests(int argc, char **argv);

// A listener of the test program's own that puts back, around each test, the app state the
// program's tests share (process-wide registries, signed-in user, shared services). It hears a
// test's start after the test's data root exists and its end before that root goes, once the
// test's deferred deletes have run. Call before runPortalTests, e.g. from a static initialiser;
// the runner owns the listener.
void addSharedStateListener(::testing::TestEventListener *listener);
