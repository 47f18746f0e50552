#pragma once

#include "Core/API/Transport/WelmTransferLimits.h"
#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <optional>

class QNetworkReply;
class QTimer;

// Reads one reply on the main thread as its bytes arrive, hands each chunk on, and holds the
// transfer to its limits. A Content-Length or a count of received bytes past the cap, the
// deadline passing, or a window with fewer bytes than the minimum rate (a window starts afresh at
// each redirect) each end the transfer:
// the reply is aborted (and reports finished) and breach() names the error to report in place
// of Qt's cancellation. The watch is the reply's child and goes with it.
class WelmReplyWatch : public QObject
{
public:
    using ChunkHandler = std::function<void(const QByteArray &chunk)>;

    static constexpr qint64 ReadAhead = 512 * 1024;
    // The most one turn of the event loop copies: copying is slow where memory is virtualised.
    static constexpr qint64 ReadSlice = 64 * 1024;

    WelmReplyWatch(QNetworkReply *reply, const WelmTransferLimits &limits, ChunkHandler onChunk);

    // Hands on whatever has arrived and is not read yet; the owner calls it as the reply finishes.
    // While the reply runs, the watch reads at most once a turn of the event loop.
    void drain();
    // The same over as many turns as the buffered body takes, then `done` (at once when nothing
    // waits or the transfer broke off). The reply must stay until then.
    void drainThen(std::function<void()> done);
    const std::optional<pf::Error> &breach() const { return m_breach; }

private:
    void readThisTurn();
    // Hands on what is there; false when nothing was read or the transfer broke off.
    bool readAvailable();
    void startTimers();
    void stopTimers();
    void restartRateWindow();
    void checkAnnouncedLength();
    void checkRate(quint64 window);
    void breakOff(const pf::Error &error);

    QNetworkReply *const m_reply;
    const WelmTransferLimits m_limits;
    const ChunkHandler m_onChunk;
    QTimer *m_deadline = nullptr;
    QTimer *m_rate = nullptr;
    QTimer *m_nextTurn = nullptr;
    qint64 m_received = 0;
    qint64 m_receivedAtLastCheck = 0;
    quint64 m_windowCount = 0; // windows started afresh by redirects
    std::optional<pf::Error> m_breach;
    std::function<void()> m_whenDrained;
};
