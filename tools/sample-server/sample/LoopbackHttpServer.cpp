#include "sample/LoopbackHttpServer.h"

#include "sample/TimedSocketStream.h"

#include <sys/socket.h>
#include <unistd.h>

namespace sample {

bool LoopbackHttpServer::widenListenQueue()
{
    // Listening again on a listening socket only changes the length of its queue.
    return ::listen(svr_sock_, SOMAXCONN) == 0;
}

bool LoopbackHttpServer::process_and_close_socket(socket_t sock)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    using std::chrono::microseconds;
    const auto writeTimeout = std::chrono::duration_cast<milliseconds>(seconds(write_timeout_sec_)
                                                                       + microseconds(write_timeout_usec_));
    TimedSocketStream stream(sock, writeTimeout);
    const auto serving = [this] { return svr_sock_ != INVALID_SOCKET; };
    bool served = false;
    // The library's own loop, with the stream above: at most keep_alive_max_count_ requests.
    for (size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.awaitRequest(seconds(keep_alive_timeout_sec_), serving))
            break;
        stream.startRequest(requestReadBudget_);
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        // A client that overran its budget would only start its next slow request.
        if (!served || closed || stream.overran())
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace sample
