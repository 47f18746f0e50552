#include "TestRunner.h"

#include "TempDataRoot.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

// What a test handed to deleteLater is gone before the next test starts, as the app's event loop
// would have it gone; otherwise the next test meets it (a web view's engine leaves its drawing
// surface behind as a hidden top-level widget that way).
class DeferredDeletesAtTestEnd : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Widgets and the main queue behave as in the app.
int runPortalTests(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing a test writes lands in the user's real data folder.
    const TempDataRoot dataRoot;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeferredDeletesAtTestEnd);
    return RUN_ALL_TESTS();
}
