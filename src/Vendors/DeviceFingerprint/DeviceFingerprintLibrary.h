#pragma once

#include <QString>

// The device-fingerprint library as the API client sees it: one opaque device-information text
// that the server checks on money and account requests. A real adapter wraps the vendor's
// library behind this interface.
class DeviceFingerprintLibrary
{
public:
    virtual ~DeviceFingerprintLibrary() = default;

    // The current device-information text; a null QString when none can be had. Answers at once
    // (no network), from any thread.
    virtual QString deviceInformation() const = 0;
};
