#pragma once

#include "Vendors/DeviceFingerprint/DeviceFingerprintLibrary.h"

// Our own stand-in for the vendor's closed fingerprint library, which cannot be had here. It
// sends what such a library reports (device id, system, machine, time) in the same opaque form
// (base64 of a compact JSON object), without the vendor's signing, so a server that checks the
// vendor's signature will refuse it.
class DeviceFingerprintStandIn : public DeviceFingerprintLibrary
{
public:
    QString deviceInformation() const override;
};
