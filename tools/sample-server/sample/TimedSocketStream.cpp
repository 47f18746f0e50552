#include "sample/TimedSocketStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace sample {

namespace {

// How often an idle connection looks whether the server still serves.
constexpr std::chrono::milliseconds idleSlice{50};

void describe(const sockaddr_storage &address, std::string &ip, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace

TimedSocketStream::TimedSocketStream(socket_t socket, std::chrono::milliseconds writeTimeout)
    : socket_(socket), writeTimeout_(writeTimeout), readDeadline_(Clock::now())
{
}

bool TimedSocketStream::awaitRequest(std::chrono::milliseconds idleTimeout, const std::function<bool()> &serving) const
{
    if (hasBuffered())
        return true;
    const auto giveUp = Clock::now() + idleTimeout;
    while (serving() && Clock::now() < giveUp) {
        if (waitFor(POLLIN, idleSlice))
            return true;
    }
    return false;
}

void TimedSocketStream::startRequest(std::chrono::milliseconds budget)
{
    readDeadline_ = Clock::now() + budget;
}

bool TimedSocketStream::is_readable() const
{
    if (hasBuffered())
        return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(readDeadline_ - Clock::now());
    if (left.count() > 0 && waitFor(POLLIN, left))
        return true;
    overran_ = true;
    return false;
}

bool TimedSocketStream::is_writable() const
{
    return waitFor(POLLOUT, writeTimeout_);
}

ssize_t TimedSocketStream::read(char *ptr, size_t size)
{
    if (!hasBuffered()) {
        if (!is_readable())
            return -1;
        if (size >= buffer_.size())
            return ::recv(socket_, ptr, size, 0);
        const ssize_t received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        if (received <= 0)
            return received;
        bufferStart_ = 0;
        bufferEnd_ = size_t(received);
    }
    const size_t taken = std::min(size, bufferEnd_ - bufferStart_);
    std::memcpy(ptr, buffer_.data() + bufferStart_, taken);
    bufferStart_ += taken;
    return ssize_t(taken);
}

ssize_t TimedSocketStream::write(const char *ptr, size_t size)
{
    if (!is_writable())
        return -1;
    return ::send(socket_, ptr, size, MSG_NOSIGNAL);
}

void TimedSocketStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        describe(address, ip, port);
}

void TimedSocketStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        describe(address, ip, port);
}

bool TimedSocketStream::waitFor(short events, std::chrono::milliseconds timeout) const
{
    pollfd watched{socket_, events, 0};
    // A peer that closed reads as readable: the read then sees the end.
    return ::poll(&watched, 1, int(timeout.count())) > 0;
}

} // namespace sample
