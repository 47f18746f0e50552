#include "TempDataRoot.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with one QApplication on the offscreen platform unless the
// environment chose another one, so widgets and the main queue behave as in the app, and with
// its data root in a temporary folder.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing a test writes lands in the user's real data folder.
    const TempDataRoot dataRoot;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
