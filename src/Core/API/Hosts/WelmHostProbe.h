#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <functional>

class WelmNetworkSession;

// What one probe GET brought back: the HTTP status and body, or nothing.
struct WelmProbeReply
{
    bool answered = false;
    int statusCode = 0;
    QByteArray body;
};

// Plain GETs for host discovery, all at once, through a session the caller already has (the
// shared API client's), without its API headers and never from its cache. Nothing waits: the
// completion runs on the main thread once every URL has answered or run out of time, with one
// reply per URL in order. A URL that is not valid, has not answered within the time-out or
// sends more than MaxBodyBytes counts as dead.
class WelmHostProbe
{
public:
    using Completion = std::function<void(const QList<WelmProbeReply> &replies)>;

    // The hosts document and the verify text are a few hundred bytes.
    static constexpr qint64 MaxBodyBytes = 64 * 1024;

    WelmHostProbe() = delete;

    // Main thread only.
    static void getAll(WelmNetworkSession &session, const QList<QUrl> &urls, std::chrono::milliseconds timeout,
                       Completion completion);
};
