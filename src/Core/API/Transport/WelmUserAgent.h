#pragma once

#include <QString>

// The text the API clients send as "UA": bundle name, device kind, version and build, machine,
// system name and version, and the device's name. Made once per process, from any thread.
class WelmUserAgent
{
public:
    WelmUserAgent() = delete;

    static QString text();
    // The text for the given parts, in the order the server reads them.
    static QString compose(const QString &bundleName, const QString &shortVersion, const QString &bundleVersion,
                           const QString &machine, const QString &systemName, const QString &systemVersion,
                           const QString &deviceName);
};
