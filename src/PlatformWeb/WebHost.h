#pragma once

#include <QString>

class QUrl;

namespace pf {

// Whether a web address is on a host as the host table names it: "name" or "name:port". Only
// http and https addresses are on a host; a name without a port means the scheme's default
// port, and names compare without regard to case.
class WebHost
{
public:
    static bool contains(const QString &hostAndPort, const QUrl &url);
};

} // namespace pf
