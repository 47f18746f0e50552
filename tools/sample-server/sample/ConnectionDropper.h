#pragma once

namespace sample {

// Closes the connection a request arrived on before any reply byte is written, or all of a
// server's connections. The HTTP library hides its sockets, so they are found by their ports.
class ConnectionDropper {
public:
    // Shuts down the server-side socket whose own port is localPort and whose peer's port is
    // remotePort; false when no such socket was found.
    static bool drop(int localPort, int remotePort);
    // Shuts down every connected socket whose own port is localPort: the connections a stopping
    // server still holds, so that it need not wait for idle keep-alive clients.
    static void dropAll(int localPort);
};

} // namespace sample
