#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// The usage records ("%.0f %d %d %@" visits, "%.0f %d %d %@ %d %d" shares) that screens add,
// kept in order and posted in batches to the platform's usage log ("trace/usage", one record a
// line under "records"): when 20 are waiting, a minute after the first one waits, and when the
// app goes to the background or ends. A batch the server did not take waits for the next minute;
// no more than 500 records wait (the oldest go first). GUI thread.
class UserTrackManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype BatchSize = 20;
    static constexpr qsizetype MaxWaiting = 500;
    static constexpr int FlushMilliseconds = 60000;
    static inline const QString LogPath = QStringLiteral("trace/usage");

    static UserTrackManager &sharedInstance();

    explicit UserTrackManager(QObject *parent = nullptr);

    void addTrackRecord(const QString &record);
    // Posts what waits, if anything and no batch is on its way.
    void flush();

    const QStringList &waitingRecords() const { return m_waiting; }
    bool isSending() const { return m_sending; }

private:
    void batchAnswered(const QStringList &batch, bool taken);
    void keepWithinLimit();

    QStringList m_waiting;
    QTimer m_flushTimer;
    bool m_sending = false;
    bool m_backingOff = false;
};
