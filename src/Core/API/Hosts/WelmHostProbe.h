#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>

// What one probe GET brought back: the HTTP status and body, or nothing.
struct WelmProbeReply
{
    bool answered = false;
    int statusCode = 0;
    QByteArray body;
};

// Plain GETs for host discovery, all at once, on the calling worker thread with a network
// manager of its own. It waits (on a worker, never on the GUI thread) until every URL has
// answered or the time is up; a URL that has not answered by then counts as dead.
class WelmHostProbe
{
public:
    WelmHostProbe() = delete;

    static QList<WelmProbeReply> getAll(const QList<QUrl> &urls, std::chrono::milliseconds timeout);
};
