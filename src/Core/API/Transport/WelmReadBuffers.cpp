/*
 * Hands out read buffers whose pages were already written to on a worker. take() removes one and
 * starts a refill, which runs until KeptReady buffers wait again; m_mutex guards the list and the
 * flag that keeps refills to one at a time.
 */
#include "Core/API/Transport/WelmReadBuffers.h"

#include "Platform/Foundation/BackgroundQueue.h"

#include <QMutexLocker>

namespace {

constexpr qsizetype kPageSize = 4096;

QByteArray warmBuffer()
{
    QByteArray buffer(WelmReadBuffers::BufferSize, Qt::Uninitialized);
    char *bytes = buffer.data();
    // One write per page is enough to fault it in: 16 writes for 64 KB.
    for (qsizetype offset = 0; offset < buffer.size(); offset += kPageSize)
        bytes[offset] = 0;
    return buffer;
}

} // namespace

WelmReadBuffers &WelmReadBuffers::shared()
{
    // Never destroyed: a refill may still run on a worker as the process ends.
    static auto *buffers = new WelmReadBuffers;
    return *buffers;
}

QByteArray WelmReadBuffers::take(qsizetype size)
{
    if (size < WarmFrom || size > BufferSize)
        return QByteArray(size, Qt::Uninitialized);
    QByteArray buffer;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_ready.isEmpty())
            buffer = m_ready.takeLast();
        if (!std::exchange(m_refilling, true))
            pf::BackgroundQueue::run([this] { refillOnWorker(); });
    }
    // Nothing was ready: the caller gets cold memory rather than waiting for the worker.
    if (buffer.isNull())
        return QByteArray(size, Qt::Uninitialized);
    buffer.resize(size); // shrinking keeps the warm allocation
    return buffer;
}

qsizetype WelmReadBuffers::readyCount()
{
    QMutexLocker lock(&m_mutex);
    return m_ready.size();
}

void WelmReadBuffers::refillOnWorker()
{
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_ready.size() >= KeptReady) {
                // Cleared under the same lock as the size check, so a take() that comes next sees
                // it and starts a new refill.
                m_refilling = false;
                return;
            }
        }
        QByteArray buffer = warmBuffer();
        QMutexLocker lock(&m_mutex);
        m_ready.append(std::move(buffer));
    }
}
