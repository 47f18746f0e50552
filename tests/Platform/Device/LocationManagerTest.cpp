#include "Platform/Device/LocationManager.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LocationRecorder : public pf::LocationManagerDelegate
{
public:
    void locationManagerDidUpdateLocations(pf::LocationManager *, const QList<pf::Location> &locations) override
    {
        received += locations;
    }
    void locationManagerDidFail(pf::LocationManager *) override { ++failures; }
    void locationManagerDidChangeAuthorization(pf::LocationManager *, pf::LocationServices::AuthorizationStatus status) override
    {
        answers.append(status);
    }

    QList<pf::Location> received;
    int failures = 0;
    QList<pf::LocationServices::AuthorizationStatus> answers;
};

using Status = pf::LocationServices::AuthorizationStatus;

class LocationManagerTest : public ::testing::Test
{
protected:
    LocationManagerTest()
    {
        manager.setDelegate(&recorder);
        pf::LocationServices::setSourceFactory({});
        QFile file(folder.filePath(QStringLiteral("track.nmea")));
        file.open(QIODevice::WriteOnly);
        // West Lake, Hangzhou: 30°15.0000' N, 120°09.0000' E.
        file.write("$GPRMC,020000.00,A,3015.0000,N,12009.0000,E,0.0,0.0,131226,,,A*54\r\n"
                   "$GPGGA,020000.00,3015.0000,N,12009.0000,E,1,08,0.9,12.0,M,0.0,M,,*61\r\n");
        file.close();
        pf::UserDefaults::standardUserDefaults().setObject(file.fileName(), pf::LocationServices::NmeaFileKey);
    }

    TempDataRoot root;
    QTemporaryDir folder;
    LocationRecorder recorder;
    pf::LocationManager manager;
};

TEST_F(LocationManagerTest, TheUsersAnswerIsRecordedOnceAndToldToTheDelegate)
{
    pf::LocationServices::setAuthorizationStatus(Status::NotDetermined);
    pf::LocationServices::setAnswerToRequest(Status::Denied);
    manager.requestAlwaysAuthorization();
    manager.requestAlwaysAuthorization();
    ASSERT_TRUE(waitUntil([this] { return !recorder.answers.isEmpty(); }));
    waitForPostedTasks();
    EXPECT_EQ(recorder.answers, QList<Status>{Status::Denied});
    EXPECT_EQ(pf::LocationManager::authorizationStatus(), Status::Denied);

    manager.startUpdatingLocation();
    EXPECT_FALSE(manager.isUpdating()) << "no positions without the user's leave";
}

TEST_F(LocationManagerTest, AnAuthorisedManagerReadsPositionsFromTheNmeaFile)
{
    pf::LocationServices::setAuthorizationStatus(Status::AuthorizedWhenInUse);
    manager.startUpdatingLocation();
    ASSERT_TRUE(waitUntil([this] { return !recorder.received.isEmpty(); }));
    EXPECT_NEAR(recorder.received.first().latitude, 30.25, 1e-6);
    EXPECT_NEAR(recorder.received.first().longitude, 120.15, 1e-6);
    EXPECT_EQ(manager.location()->latitude, recorder.received.first().latitude);
}

TEST_F(LocationManagerTest, AMissingTrackOrSwitchedOffServicesGiveNoPosition)
{
    pf::LocationServices::setAuthorizationStatus(Status::AuthorizedAlways);
    pf::UserDefaults::standardUserDefaults().setObject(folder.filePath(QStringLiteral("none.nmea")), pf::LocationServices::NmeaFileKey);
    manager.startUpdatingLocation();
    ASSERT_TRUE(waitUntil([this] { return recorder.failures == 1; }));
    manager.stopUpdatingLocation();

    pf::LocationServices::setLocationServicesEnabled(false);
    pf::LocationManager other;
    other.startUpdatingLocation();
    EXPECT_FALSE(other.isUpdating());
    pf::LocationServices::setLocationServicesEnabled(true);
}

} // namespace
