#pragma once

#include <QString>

namespace pf {

// This device's identifier: made once (a random UUID in upper case, without braces), then kept
// in the Library folder of the data root so that it stays the same across launches.
class DeviceIdentifier
{
public:
    static QString value();
};

} // namespace pf
