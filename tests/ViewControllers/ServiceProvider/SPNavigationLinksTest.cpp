/*
 * Checks the two links that hand a route to a map: one for an installed application, one for a web
 * page. Each row of a table is built into a link and read back as its receiver would read it,
 * value by value and with the keys in order. Names and coordinates with characters that mean
 * something in a URL show that a value cannot split the query or cut it short.
 */
#include "ViewControllers/ServiceProvider/SPNavigationLinks.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using Destination = SPNavigationLinks::Destination;

// What a receiving page reads back: each key's value decoded once.
QString valueOf(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// Returns the keys in the order of the link, repeats included, so a missing, extra or moved key
// fails the comparison.
QStringList keysOf(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys.append(item.first);
    return keys;
}

TEST(SPNavigationLinksTest, TheApplicationLinkCarriesEachValueWhole)
{
    // The second row puts a leading space and "?x=1" into the coordinates: they must pass through
    // untrimmed and uninterpreted. In the third row empty values still keep their keys.
    const struct {
        const char *displayName;
        const char *lat;
        const char *lng;
    } cases[] = {{"云溪生活", "30.2478", "120.1562"},
                 {"A&B = C#1", " 30.2478", "120.1562?x=1"},
                 {"", "", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.displayName);
        // The destination's name stays empty, as this link has no key for it.
        const QUrl link = SPNavigationLinks::applicationLink(QString::fromUtf8(c.displayName), QStringLiteral("comwelmapp12"),
                                                             Destination{QString::fromUtf8(c.lat), QString::fromUtf8(c.lng), {}});
        ASSERT_TRUE(link.isValid());
        EXPECT_EQ(link.scheme(), QStringLiteral("iosamap"));
        EXPECT_EQ(link.host(), QStringLiteral("navi"));
        EXPECT_EQ(keysOf(link), (QStringList{"sourceApplication", "backScheme", "lat", "lon", "dev", "style"}));
        EXPECT_EQ(valueOf(link, "sourceApplication"), QString::fromUtf8(c.displayName));
        EXPECT_EQ(valueOf(link, "backScheme"), QStringLiteral("comwelmapp12"));
        EXPECT_EQ(valueOf(link, "lat"), QString::fromUtf8(c.lat));
        EXPECT_EQ(valueOf(link, "lon"), QString::fromUtf8(c.lng));
        EXPECT_EQ(valueOf(link, "dev"), QStringLiteral("0"));
        EXPECT_EQ(valueOf(link, "style"), QStringLiteral("2"));
    }
}

TEST(SPNavigationLinksTest, TheWebRoutePageNamesTheProviderWholeAndLeavesOutAnUnknownOrigin)
{
    // The origin is rounded to six decimals: -33.8688197 becomes -33.868820 and 151.2092957
    // becomes 151.209296.
    const struct {
        const char *name;
        std::optional<MapPoint> from;
        const char *expectedFrom; // nullptr: no "from" key
    } cases[] = {
        {"老王 水电维修", MapPoint{30.25, 120.15}, "30.250000,120.150000"},
        {"A&B (24h) #1 = best)", MapPoint{-33.8688197, 151.2092957}, "-33.868820,151.209296"},
        {"锁匠", std::nullopt, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const QUrl link = SPNavigationLinks::webRouteLink(c.from, Destination{"30.2478", "120.1562", name});
        ASSERT_TRUE(link.isValid());
        EXPECT_EQ(link.toString(QUrl::RemoveQuery), SPNavigationLinks::WebRoutePage);
        QStringList keys{"to", "type", "opt", "dev"};
        // Without an origin the key is left out altogether, not sent empty.
        if (c.expectedFrom) {
            keys.prepend("from");
            EXPECT_EQ(valueOf(link, "from"), QString::fromLatin1(c.expectedFrom));
        }
        EXPECT_EQ(keysOf(link), keys);
        // The name goes in parentheses after the coordinates as it is, even when it has a closing
        // parenthesis of its own, as the second row does.
        EXPECT_EQ(valueOf(link, "to"), QStringLiteral("30.2478,120.1562(%1)").arg(name));
        EXPECT_EQ(valueOf(link, "type"), QStringLiteral("0"));
        EXPECT_EQ(valueOf(link, "opt"), QStringLiteral("1"));
        EXPECT_EQ(valueOf(link, "dev"), QStringLiteral("0"));
        EXPECT_FALSE(link.toEncoded().contains(' ')) << "spaces and letters beyond ASCII are escaped";
    }
}

} // namespace
