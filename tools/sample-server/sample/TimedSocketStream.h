#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>

namespace sample {

// One connection as the HTTP library reads and writes it, like the library's own socket
// stream but with a budget for reading: once a request's first byte is in, the whole request
// (head and body) must arrive before the budget runs out, or the reads fail and the connection
// closes. A client that trickles its request thus holds a server worker for the budget at
// most, not for as long as it keeps sending.
class TimedSocketStream : public httplib::Stream {
public:
    TimedSocketStream(socket_t socket, std::chrono::milliseconds writeTimeout);

    // Waits until the next request begins (true), the idle time passes or the peer closes, or
    // serving stops (false).
    bool awaitRequest(std::chrono::milliseconds idleTimeout, const std::function<bool()> &serving) const;
    // Starts the read budget of the request that has begun.
    void startRequest(std::chrono::milliseconds budget);
    // Whether a read gave up because the budget ran out: the connection is not worth keeping.
    bool overran() const { return overran_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override { return socket_; }

private:
    using Clock = std::chrono::steady_clock;

    bool waitFor(short events, std::chrono::milliseconds timeout) const;
    bool hasBuffered() const { return bufferStart_ < bufferEnd_; }

    const socket_t socket_;
    const std::chrono::milliseconds writeTimeout_;
    Clock::time_point readDeadline_;
    mutable bool overran_ = false;
    // What one receive brought beyond what the reader asked for: the library reads the head a
    // byte at a time.
    std::array<char, 4096> buffer_{};
    size_t bufferStart_ = 0;
    size_t bufferEnd_ = 0;
};

} // namespace sample
