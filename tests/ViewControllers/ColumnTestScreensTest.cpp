#include "ViewControllers/ColumnTestScreens.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "support/ScopedScreenRegistrations.h"

#include <gtest/gtest.h>

namespace {

QString madeClass(const QString &className)
{
    ScreenRequest request;
    request.className = className;
    const auto screen = ViewControllerRegistry::make({request});
    return screen ? QString::fromLatin1(screen->metaObject()->className()) : QString();
}

// The program's own screens stay registered for the tests that come after a test's stand-ins.
TEST(RegisteredColumnScreensTest, TheProgramsScreensComeBackAndTheStandInsGo)
{
    const QString own = QStringLiteral("AboutUsViewController");
    const QString removed = QStringLiteral("FeedbackViewController");
    const QString standInOnly = QStringLiteral("ScreenOnlyTheTestsRegister");
    ASSERT_FALSE(ViewControllerRegistry::containsClass(standInOnly));
    {
        RegisteredColumnScreens screens({own, standInOnly});
        ScopedScreenRegistrations registrations;
        registrations.unregisterClass(removed);
        EXPECT_EQ(madeClass(own), QStringLiteral("ColumnTestScreen"));
        EXPECT_EQ(madeClass(standInOnly), QStringLiteral("ColumnTestScreen"));
        EXPECT_FALSE(ViewControllerRegistry::containsClass(removed));
    }
    EXPECT_EQ(madeClass(own), own);
    EXPECT_EQ(madeClass(removed), removed);
    EXPECT_FALSE(ViewControllerRegistry::containsClass(standInOnly));
}

} // namespace
