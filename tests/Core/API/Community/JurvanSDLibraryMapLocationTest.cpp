#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Platform/Foundation/MainQueue.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

namespace {

struct Located
{
    std::mutex mutex;
    std::atomic_int calls = 0;
    bool succeeded = false;
    GeoCoordinate point;
    bool onMainThread = true;

    JurvanSDLibrary::MapLocationCompletion block()
    {
        return [this](bool flag, const GeoCoordinate &converted) {
            std::lock_guard lock(mutex);
            succeeded = flag;
            point = converted;
            onMainThread = pf::MainQueue::isMainThread();
            ++calls;
        };
    }
};

class JurvanSDLibraryMapLocationTest : public ::testing::Test
{
protected:
    ~JurvanSDLibraryMapLocationTest() override { JurvanSDLibrary::setCoordinateConverter(nullptr); }
};

TEST_F(JurvanSDLibraryMapLocationTest, WithoutAConverterTheConversionFailsOnAWorker)
{
    Located located;
    JurvanSDLibrary::convertGPSLocation({27.3, 117.0}, located.block());
    ASSERT_TRUE(waitUntil([&] { return located.calls > 0; }));
    std::lock_guard lock(located.mutex);
    EXPECT_FALSE(located.succeeded);
    EXPECT_FALSE(located.onMainThread);
}

TEST_F(JurvanSDLibraryMapLocationTest, TheInstalledConverterGivesTheMapsPoint)
{
    LocalServer service;
    JurvanSDLibrary::setCoordinateConverter(
        std::make_shared<MapWebServiceCoordinateConverter>(QUrl(service.baseUrl()), QStringLiteral("sample-key")));
    Located located;
    JurvanSDLibrary::convertGPSLocation({27.3186, 117.0015}, located.block());
    ASSERT_TRUE(waitUntil([&] { return located.calls > 0; }));
    waitForPostedTasks();

    std::lock_guard lock(located.mutex);
    EXPECT_EQ(located.calls, 1);
    EXPECT_TRUE(located.succeeded);
    EXPECT_EQ(located.point, (GeoCoordinate{27.318842, 117.003921}));
    EXPECT_FALSE(located.onMainThread);
}

} // namespace
