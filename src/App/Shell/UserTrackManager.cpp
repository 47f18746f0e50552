/*
 * Queues usage records in memory and posts them in batches, one post at a time. addTrackRecord
 * flushes once enough wait and otherwise starts the one-shot timer; batchAnswered puts a failed
 * batch back and decides when the next goes out. m_backingOff holds back flushes triggered by the
 * count until the timer fires or a batch is taken.
 */
#include "App/Shell/UserTrackManager.h"

#include "Core/API/Transport/JurvanHttpClient.h"

#include <QPointer>

UserTrackManager &UserTrackManager::sharedInstance()
{
    static UserTrackManager manager;
    return manager;
}

UserTrackManager::UserTrackManager(QObject *parent) : QObject(parent)
{
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(FlushMilliseconds);
    connect(&m_flushTimer, &QTimer::timeout, this, [this] {
        m_backingOff = false;
        flush();
    });
}

void UserTrackManager::addTrackRecord(const QString &record)
{
    if (record.isEmpty())
        return;
    m_waiting.append(record);
    keepWithinLimit();
    if (m_waiting.size() >= BatchSize && !m_backingOff)
        flush();
    else if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void UserTrackManager::flush()
{
    m_flushTimer.stop();
    // While a batch is out the timer stays stopped; batchAnswered flushes or restarts it if
    // records remain.
    if (m_sending || m_waiting.isEmpty())
        return;
    m_sending = true;
    // Takes everything waiting, so a batch can exceed BatchSize.
    const QStringList batch = std::exchange(m_waiting, {});
    // The answer may come after this object is gone.
    QPointer<UserTrackManager> self(this);
    JurvanHttpClient::sharedClient().POSTOperationOfPathWithResultBlock(
        LogPath, {{QStringLiteral("records"), batch.join(QLatin1Char('\n'))}},
        [self, batch](bool succeeded, const std::optional<pf::Error> &) {
            if (self)
                self->batchAnswered(batch, succeeded);
        });
}

void UserTrackManager::batchAnswered(const QStringList &batch, bool taken)
{
    m_sending = false;
    // A batch not taken is tried again a minute later, not at once: the server may be away for a
    // while. One taken ends that.
    m_backingOff = !taken;
    if (!taken) {
        // The failed batch goes back in front to keep the order: 20 returned plus 490 waiting make
        // 510, and the oldest 10 are dropped.
        m_waiting = batch + m_waiting;
        keepWithinLimit();
    }
    if (taken && m_waiting.size() >= BatchSize)
        flush();
    else if (!m_waiting.isEmpty() && !m_flushTimer.isActive())
        m_flushTimer.start();
}

void UserTrackManager::keepWithinLimit()
{
    if (m_waiting.size() > MaxWaiting)
        m_waiting.remove(0, m_waiting.size() - MaxWaiting);
}
