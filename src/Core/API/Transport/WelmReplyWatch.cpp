#include "Core/API/Transport/WelmReplyWatch.h"

#include "Core/API/Transport/WelmReadBuffers.h"
#include "Core/API/Transport/WelmURLError.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

static_assert(WelmReadBuffers::BufferSize >= WelmReplyWatch::ReadSlice, "a whole slice fits a warm buffer");

WelmReplyWatch::WelmReplyWatch(QNetworkReply *reply, const WelmTransferLimits &limits, ChunkHandler onChunk)
    : QObject(reply), m_reply(reply), m_limits(limits), m_onChunk(std::move(onChunk))
{
    // Qt's network thread reads ahead only this far of what has been read here, so a fast
    // server cannot pile megabytes into the GUI thread's queue before the cap is seen.
    reply->setReadBufferSize(ReadAhead);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { checkAnnouncedLength(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { readThisTurn(); });
    // Zero-interval: it fires once the events queued now are handled, not among them.
    m_nextTurn = new QTimer(this);
    m_nextTurn->setSingleShot(true);
    m_nextTurn->setInterval(0);
    connect(m_nextTurn, &QTimer::timeout, this, [this] { readThisTurn(); });
    connect(reply, &QNetworkReply::finished, this, [this] { stopTimers(); });
    // A hop of a redirect is progress that carries no body bytes: the rate's window starts afresh.
    connect(reply, &QNetworkReply::redirected, this, [this] { restartRateWindow(); });
    startTimers();
}

void WelmReplyWatch::startTimers()
{
    if (m_limits.deadline.count() > 0) {
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, [this] { breakOff(WelmURLError::timedOut(m_reply->request().url())); });
        m_deadline->start(m_limits.deadline);
    }
    if (m_limits.minimumRate.bytesPerSecond > 0 && m_limits.minimumRate.window.count() > 0) {
        m_rate = new QTimer(this);
        // Judged a turn later: what the network posted while the GUI thread waited for a core
        // (bytes, redirect hops) is counted before the window is.
        connect(m_rate, &QTimer::timeout, this, [this] {
            QMetaObject::invokeMethod(this, [this, window = m_windowCount] { checkRate(window); },
                                      Qt::QueuedConnection);
        });
        m_rate->start(m_limits.minimumRate.window);
    }
}

void WelmReplyWatch::stopTimers()
{
    if (m_deadline)
        m_deadline->stop();
    if (m_rate)
        m_rate->stop();
}

void WelmReplyWatch::restartRateWindow()
{
    if (!m_rate || !m_rate->isActive())
        return;
    ++m_windowCount;
    m_receivedAtLastCheck = m_received;
    m_rate->start();
}

void WelmReplyWatch::drain()
{
    while (readAvailable()) {
    }
}

void WelmReplyWatch::drainThen(std::function<void()> done)
{
    m_whenDrained = std::move(done);
    if (!m_nextTurn->isActive())
        readThisTurn();
}

// A fast server keeps Qt's network thread posting data, and the GUI thread handles posted events
// in one batch: reading at every readyRead would copy megabytes without a turn for painting or
// timers in between. One read a turn; what arrives meanwhile waits in Qt's buffer.
void WelmReplyWatch::readThisTurn()
{
    if (m_nextTurn->isActive())
        return;
    if (readAvailable()) {
        m_nextTurn->start();
        return;
    }
    if (auto done = std::exchange(m_whenDrained, {}))
        done();
}

bool WelmReplyWatch::readAvailable()
{
    if (!m_reply->isOpen() || m_breach) // aborted
        return false;
    const qint64 buffered = m_reply->bytesAvailable();
    if (buffered <= 0)
        return false;
    // What has arrived counts against the cap before it is copied: a body bound to be refused is
    // never read.
    if (m_limits.maxBytes > 0 && m_received + buffered > m_limits.maxBytes) {
        breakOff(WelmURLError::tooLarge(m_limits.maxBytes, m_reply->request().url()));
        return false;
    }
    // One read of exactly what is there, up to a slice: readAll() would grow its result by
    // reallocating, and Qt's buffer may hold many megabytes of a fast server's body.
    const qint64 available = std::min(buffered, ReadSlice);
    QByteArray chunk = WelmReadBuffers::shared().take(available);
    const qint64 read = m_reply->read(chunk.data(), available);
    if (read <= 0)
        return false;
    chunk.truncate(read);
    m_received += read;
    if (m_onChunk)
        m_onChunk(chunk);
    return true;
}

void WelmReplyWatch::checkAnnouncedLength()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_limits.maxBytes > 0 && length.isValid() && length.toLongLong() > m_limits.maxBytes)
        breakOff(WelmURLError::tooLarge(m_limits.maxBytes, m_reply->request().url()));
}

void WelmReplyWatch::checkRate(quint64 window)
{
    if (window != m_windowCount || !m_rate || !m_rate->isActive())
        return; // a redirect started another window, or the transfer ended
    const qint64 windowBytes = m_received - m_receivedAtLastCheck;
    m_receivedAtLastCheck = m_received;
    const double expected = double(m_limits.minimumRate.bytesPerSecond)
        * std::chrono::duration<double>(m_limits.minimumRate.window).count();
    if (double(windowBytes) < expected)
        breakOff(WelmURLError::timedOut(m_reply->request().url()));
}

void WelmReplyWatch::breakOff(const pf::Error &error)
{
    if (m_breach)
        return;
    // A finished reply still read here can pass the cap too: its breach stands, with nothing to
    // abort.
    m_breach = error;
    stopTimers();
    if (m_reply->isRunning())
        m_reply->abort(); // reports finished at once; the owner then reads the breach
}
