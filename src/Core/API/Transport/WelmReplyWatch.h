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
// deadline passing, or a window with fewer bytes than the minimum rate each end the transfer:
// the reply is aborted (and reports finished) and breach() names the error to report in place
// of Qt's cancellation. The watch is the reply's child and goes with it.
class WelmReplyWatch : public QObject
{
public:
    using ChunkHandler = std::function<void(const QByteArray &chunk)>;

    static constexpr qint64 ReadAhead = 512 * 1024;

    WelmReplyWatch(QNetworkReply *reply, const WelmTransferLimits &limits, ChunkHandler onChunk);

    // Hands on whatever has arrived and is not read yet; the owner calls it as the reply finishes.
    void drain();
    const std::optional<pf::Error> &breach() const { return m_breach; }

private:
    void startTimers();
    void stopTimers();
    void checkAnnouncedLength();
    void checkRate();
    void breakOff(const pf::Error &error);

    QNetworkReply *const m_reply;
    const WelmTransferLimits m_limits;
    const ChunkHandler m_onChunk;
    QTimer *m_deadline = nullptr;
    QTimer *m_rate = nullptr;
    qint64 m_received = 0;
    qint64 m_receivedAtLastCheck = 0;
    std::optional<pf::Error> m_breach;
};
