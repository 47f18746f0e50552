/*
 * Undoes the Base64 and JSON wrapping of the device text and checks the identifier and time
 * inside; a field that is missing would read as empty or 0 and fail.
 */
#include "Platform/Foundation/DeviceIdentifier.h"
#include "Platform/Foundation/Digest.h"
#include "Vendors/DeviceFingerprint/DeviceFingerprintStandIn.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(DeviceFingerprintStandInTest, ReportsThisDeviceInOneOpaqueText)
{
    const QString text = DeviceFingerprintStandIn().deviceInformation();
    const QJsonObject fields = QJsonDocument::fromJson(pf::Digest::fromBase64(text)).object();

    EXPECT_EQ(fields.value(QStringLiteral("device")).toString(), pf::DeviceIdentifier::value());
    EXPECT_GT(fields.value(QStringLiteral("time")).toDouble(), 0);
}
