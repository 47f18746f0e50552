#pragma once

#include <httplib.h>

#include <chrono>

namespace sample {

// The HTTP library's server with two changes for a server that runs for hours among tests and
// hand-driven clients. Its listen queue is wide enough for a burst of connections (the
// library's queue of five makes the sixth simultaneous client wait a second for a SYN retry).
// And every request must arrive whole within the read budget once it has begun
// (TimedSocketStream), so that a few clients trickling their requests cannot hold every worker
// and starve the rest; an idle kept-alive connection closes after the keep-alive time-out as
// before, or at once when the server stops.
class LoopbackHttpServer : public httplib::Server {
public:
    // Call after binding and before listening.
    bool widenListenQueue();
    // Call before listening.
    void setRequestReadBudget(std::chrono::milliseconds budget) { requestReadBudget_ = budget; }

private:
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds requestReadBudget_{5000};
};

} // namespace sample
