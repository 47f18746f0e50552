#include "TestRunner.h"

#include "TempDataRoot.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widgets and the main queue behave as in the app.
int runPortalTests(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing a test writes lands in the user's real data folder.
    const TempDataRoot dataRoot;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
