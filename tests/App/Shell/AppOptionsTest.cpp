/*
 * Checks how the command line becomes an AppOptions value and which mistakes end as a text in its
 * error field. The tests hand plain argument lists to a helper that calls AppOptions::parse and
 * then look at the fields.
 */
#include "App/Shell/AppOptions.h"

#include <gtest/gtest.h>

namespace {

AppOptions parsed(QStringList arguments)
{
    arguments.prepend(QStringLiteral("portal-app"));
    return AppOptions::parse(arguments);
}

} // namespace

TEST(AppOptionsTest, ReadsEveryOptionInBothForms)
{
    // --launch-trace takes no value, so the option after it must still be read as an option.
    const AppOptions options = parsed({"--server", "127.0.0.1:8080", "--data-root=/tmp/d", "--resources", "/r",
                                       "--screenshot=/tmp/first.png", "--launch-trace", "--location", "/tmp/track.nmea"});
    EXPECT_TRUE(options.error.isEmpty());
    EXPECT_EQ(options.server, "127.0.0.1:8080");
    EXPECT_EQ(options.dataRoot, "/tmp/d");
    EXPECT_EQ(options.resources, "/r");
    EXPECT_EQ(options.screenshot, "/tmp/first.png");
    EXPECT_TRUE(options.launchTrace);
    EXPECT_EQ(options.location, "/tmp/track.nmea");
    EXPECT_FALSE(options.helpRequested);
    EXPECT_TRUE(parsed({"--help"}).helpRequested);
    EXPECT_TRUE(parsed({"-h"}).helpRequested);
    EXPECT_TRUE(AppOptions::helpText().contains("--server HOST:PORT"));
}

TEST(AppOptionsTest, AWrongCommandLineIsAnErrorThatSaysWhat)
{
    // The expected text is a part of the message. Ports 0 and 70000 lie outside 1 to 65535, and a
    // user name or a path around the address is refused as well.
    const struct
    {
        QStringList arguments;
        const char *said;
    } cases[] = {
        {{"--server"}, "--server needs a value"},
        {{"--server="}, "--server needs a value"},
        {{"--server", "nonsense"}, "host:port"},
        {{"--server", "127.0.0.1"}, "host:port"},
        {{"--server", "127.0.0.1:0"}, "host:port"},
        {{"--server", "127.0.0.1:70000"}, "host:port"},
        {{"--server", "user@127.0.0.1:80"}, "host:port"},
        {{"--server", "127.0.0.1:80/api"}, "host:port"},
        {{"--colour"}, "unknown option --colour"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.arguments.join(' ').toStdString());
        EXPECT_TRUE(parsed(each.arguments).error.contains(QLatin1String(each.said)));
    }
    EXPECT_TRUE(AppOptions::isServerAddress("portal.example.com:443"));
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    EXPECT_TRUE(AppOptions::isServerAddress("[::1]:8080"));
}
