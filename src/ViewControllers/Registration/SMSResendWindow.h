#pragma once

#include <QDateTime>

// The 300-second window during which no new SMS code may be asked for: it opens when a code
// request has been accepted (opened) and closes 300 s later. Times come from the caller
// (pf::Clock in the screens), so the rule can be checked without waiting.
class SMSResendWindow
{
public:
    static constexpr qint64 kWindowSeconds = 300;

    // A code request was accepted at that time.
    void open(const QDateTime &acceptedAt) { m_sentAt = acceptedAt; }
    QDateTime sentAt() const { return m_sentAt; }

    // Yes with no accepted request yet, and strictly after the window's end.
    bool canResend(const QDateTime &now) const;
    // Seconds until the window ends: positive while it is closed.
    double remainInterval(const QDateTime &now) const;

private:
    QDateTime m_sentAt;
};
