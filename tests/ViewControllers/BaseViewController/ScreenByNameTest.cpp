#include "ViewControllers/BaseViewController/ScreenByName.h"

#include "support/LogLines.h"

#include <gtest/gtest.h>

#include <QObject>

// A name the screen does not declare leaves it alone but is said under "portal.frame", so that a
// mistyped or renamed property shows in the log instead of vanishing.
TEST(ScreenByNameTest, SettingAnUndeclaredPropertyIsSkippedWithAWarning)
{
    QObject screen;
    LogLines log("portal.frame");

    EXPECT_TRUE(ScreenByName::set(&screen, "objectName", QStringLiteral("declared")));
    EXPECT_EQ(screen.objectName(), QStringLiteral("declared"));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('\n')).toStdString();

    EXPECT_FALSE(ScreenByName::set(&screen, "objectNmae", QStringLiteral("mistyped")));
    EXPECT_EQ(screen.objectName(), QStringLiteral("declared"));
    EXPECT_TRUE(screen.dynamicPropertyNames().isEmpty());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("objectNmae"))) << log.lines.first().toStdString();
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("QObject"))) << log.lines.first().toStdString();

    EXPECT_FALSE(ScreenByName::set(nullptr, "objectName", QStringLiteral("nobody")));
    EXPECT_EQ(log.lines.size(), 1);
}
