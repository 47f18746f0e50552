#pragma once

#include <QStringList>

// What a run of sends left on the server: the texts stored twice or more, and those that should be
// there and are not. Both lists must end empty.
class CopyTally
{
public:
    // `expected`: the send reached the device's keeping or the server, so no copy means it was lost.
    void count(const QString &text, qsizetype copies, bool expected = true)
    {
        if (copies > 1)
            m_doubled.append(text);
        else if (copies == 0 && expected)
            m_lost.append(text);
    }

    const QStringList &doubled() const { return m_doubled; }
    const QStringList &lost() const { return m_lost; }

private:
    QStringList m_doubled;
    QStringList m_lost;
};
