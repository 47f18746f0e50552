#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

// Buffers for the large reads of reply bodies on the GUI thread, their pages touched on a worker
// beforehand. The first write to fresh memory faults in every page, and for a read of half a
// megabyte those faults cost the GUI thread milliseconds, many times the copy itself. A few warm
// buffers are kept once a large read has been seen; a read finding none takes fresh memory.
class WelmReadBuffers
{
public:
    // Reads from this size up take a warm buffer; smaller ones are cheap as they are.
    static constexpr qsizetype WarmFrom = 16 * 1024;
    static constexpr qsizetype BufferSize = 64 * 1024;
    static constexpr qsizetype KeptReady = 4;

    static WelmReadBuffers &shared();

    // A buffer of exactly `size` bytes, contents undefined. Any thread.
    QByteArray take(qsizetype size);
    // How many warm buffers wait now (for tests).
    qsizetype readyCount();

private:
    void refillOnWorker();

    QMutex m_mutex;
    QList<QByteArray> m_ready;
    bool m_refilling = false;
};
