#include "App/Shell/ServerHosts.h"
#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"
#include "ShellTestSupport.h"

#include <atomic>

namespace {

// One --server stands in for every service the app talks to, the map's location conversion
// included, with the key the server's build parameters gave (kept for the next start, as every
// build value is): without it a coupon that asks for the user's location could never be claimed.
TEST_F(ShellTest, TheServerAlsoConvertsLocationFixesWithTheServersKey)
{
    launch();
    stop();
    WelmAppInfoManager::defaultManager().reloadWelmAppInfo();
    launch();
    std::atomic_bool answered = false;
    std::atomic_bool converted = false;
    JurvanSDLibraryMapLocation::convertGPSLocation({27.3186, 117.0015}, [&](bool succeeded, const GeoCoordinate &) {
        converted = succeeded;
        answered = true;
    });
    ASSERT_TRUE(waitUntil([&] { return answered.load(); }));
    JurvanSDLibraryMapLocation::setCoordinateConverter(nullptr);

    EXPECT_TRUE(converted);
    const auto request = server.requests().lastTo(MapWebServiceCoordinateConverter::ConvertPath);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->queryValue(QStringLiteral("key")), QStringLiteral("sample-map-key"));
}

} // namespace
