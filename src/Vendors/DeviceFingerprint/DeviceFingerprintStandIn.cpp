#include "Vendors/DeviceFingerprint/DeviceFingerprintStandIn.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DeviceIdentifier.h"
#include "Platform/Foundation/Digest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

QString DeviceFingerprintStandIn::deviceInformation() const
{
    const QJsonObject fields{
        {QStringLiteral("device"), pf::DeviceIdentifier::value()},
        {QStringLiteral("system"), QSysInfo::productType()},
        {QStringLiteral("version"), QSysInfo::productVersion()},
        {QStringLiteral("machine"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("time"), pf::Clock::currentSecsSinceEpoch()},
    };
    return pf::Digest::base64(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}
