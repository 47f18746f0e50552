/*
 * Checks how GPS positions are turned into map positions through a web service: the request
 * address, the reading of the reply, and the whole trip over HTTP. The first two tests call the
 * address builder and the reply parser directly and need no network. The last two go through
 * convertGPS, whose completion runs on another thread, so they collect the result in a Conversion
 * and wait for its counter before looking at it.
 */
#include "Platform/Foundation/MainQueue.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QTcpServer>

#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

namespace {

// What the converter reported, from whichever thread it ran on.
struct Conversion
{
    // Guards point and onMainThread, which the completion writes while the test thread waits.
    std::mutex mutex;
    // Atomic so that the waiting test can poll it without taking the mutex.
    std::atomic_int calls = 0;
    std::optional<MapPoint> point;
    bool onMainThread = false;

    // The returned block keeps a bare pointer to this object, so the Conversion has to stay alive
    // until the block has run.
    MapCoordinateConverter::Completion block()
    {
        return [this](const std::optional<MapPoint> &converted) {
            std::lock_guard lock(mutex);
            point = converted;
            onMainThread = pf::MainQueue::isMainThread();
            // Raised last, still under the lock: a test that sees calls above zero and then takes
            // the mutex finds the point and the thread flag already written.
            ++calls;
        };
    }
};

TEST(MapWebServiceCoordinateConverterTest, AsksForTheLongitudeThenTheLatitudeWithSixDecimals)
{
    const MapWebServiceCoordinateConverter converter(QUrl(QStringLiteral("https://maps.example")),
                                                     QStringLiteral("0123456789abcdef0123456789abcdef"));
    // A point is given as latitude, longitude but sent the other way round: {39.916527,
    // 116.397128} ends the address as 116.397128,39.916527.
    EXPECT_EQ(converter.requestURL({39.916527, 116.397128}).toString(),
              QStringLiteral("https://maps.example/v3/assistant/coordinate/convert"
                             "?coordsys=gps&key=0123456789abcdef0123456789abcdef&locations=116.397128,39.916527"));
    // Short values are padded to six decimals, so 117.0 is sent as 117.000000.
    EXPECT_TRUE(converter.requestURL({27.3, 117.0}).query().endsWith(QStringLiteral("locations=117.000000,27.300000")));
}

TEST(MapWebServiceCoordinateConverterTest, OnlyAStatusOneWithTwoPartsIsAPoint)
{
    struct Case
    {
        QByteArray body;
        std::optional<MapPoint> point;
    };
    // The status may be the number 1 or the string "1", and the two parts are swapped back into
    // latitude, longitude. A third part, another status, missing locations, an array at the root,
    // text that is not JSON and an empty body each give no point.
    const QList<Case> cases{
        {R"({"status": 1, "locations": "116.397128,39.916527"})", MapPoint{39.916527, 116.397128}},
        {R"({"status": "1", "info": "ok", "locations": "117.003921,27.318842"})", MapPoint{27.318842, 117.003921}},
        {R"({"status": 1, "locations": "116.1,39.9,0"})", std::nullopt},
        {R"({"status": 0, "locations": "116.1,39.9"})", std::nullopt},
        {R"({"status": 1})", std::nullopt},
        {R"([{"status": 1, "locations": "116.1,39.9"}])", std::nullopt},
        {"not json", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &testCase : cases)
        EXPECT_EQ(MapWebServiceCoordinateConverter::pointFromReply(testCase.body), testCase.point)
            << testCase.body.toStdString();
}

TEST(MapWebServiceCoordinateConverterTest, ConvertsThroughTheServiceAndReportsOnAWorker)
{
    LocalServer service;
    const MapWebServiceCoordinateConverter converter(QUrl(service.baseUrl()), QStringLiteral("sample-key"));
    Conversion conversion;
    converter.convertGPS({27.3186, 117.0015}, conversion.block());
    ASSERT_TRUE(waitUntil([&] { return conversion.calls > 0; }));

    // The counter rises while the completion still holds the mutex, so taking it here also waits
    // for the completion to let go before the result is read.
    std::lock_guard lock(conversion.mutex);
    EXPECT_EQ(conversion.point, (MapPoint{27.318842, 117.003921}));
    EXPECT_FALSE(conversion.onMainThread);
    const auto request = service.requests().lastTo(MapWebServiceCoordinateConverter::ConvertPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->rawQuery, QStringLiteral("coordsys=gps&key=sample-key&locations=117.001500,27.318600"));
    // The request carries neither of these two headers, just the query checked above.
    EXPECT_TRUE(request->header("token").isNull());
    EXPECT_TRUE(request->header("app").isNull());
}

TEST(MapWebServiceCoordinateConverterTest, AnUnreachableServiceIsAFailedConversion)
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Closing the probe again leaves a port number with
    // no listener, so the connection is refused at once instead of running into a timeout.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    const MapWebServiceCoordinateConverter converter(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)),
                                                     QStringLiteral("k"));
    Conversion conversion;
    converter.convertGPS({27.3, 117.0}, conversion.block());
    ASSERT_TRUE(waitUntil([&] { return conversion.calls > 0; }));
    std::lock_guard lock(conversion.mutex);
    // A failed connection still calls the completion, with an empty point, so a caller is not left
    // waiting.
    EXPECT_FALSE(conversion.point);
}

} // namespace
