#pragma once

namespace sample {

// Closes the connection a request arrived on before any reply byte is written. The HTTP
// library hides its sockets, so the socket is found by its two loopback ports.
class ConnectionDropper {
public:
    // Shuts down the server-side socket whose own port is localPort and whose peer's port is
    // remotePort; false when no such socket was found.
    static bool drop(int localPort, int remotePort);
};

} // namespace sample
