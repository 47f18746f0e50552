#include "Core/Config/VersionNumbers.h"

#include <gtest/gtest.h>

TEST(VersionNumbersTest, ComparesPartByPartAsNumbers)
{
    const struct
    {
        const char *a;
        const char *b;
        int order;
    } cases[] = {
        {"1.10", "1.9", 1},       {"1.9", "1.10", -1},     {"1.2", "1.2.0", 0},   {"2", "1.99.99", 1},
        {"1.0.1", "1.0", 1},      {"3rc1", "3", 0},        {"", "0", 0},          {"1..2", "1.0.2", 0},
        {"99999999999999999999999", "1", 1}, {" 1.5 ", "1.5", 0},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::string(each.a) + " vs " + each.b);
        const int order = VersionNumbers::compare(QLatin1String(each.a), QLatin1String(each.b));
        EXPECT_EQ((order > 0) - (order < 0), each.order);
    }
    EXPECT_TRUE(VersionNumbers::isNewer("1.10.0", "1.9.9"));
    EXPECT_FALSE(VersionNumbers::isNewer("1.0", "1.0.0"));
}
