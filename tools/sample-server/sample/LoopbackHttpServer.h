#pragma once

#include <httplib.h>

namespace sample {

// The HTTP library's server with a listen queue wide enough for a burst of connections: its
// own queue of five makes the sixth simultaneous client wait a second for a SYN retry.
class LoopbackHttpServer : public httplib::Server {
public:
    // Call after binding and before listening.
    bool widenListenQueue();
};

} // namespace sample
