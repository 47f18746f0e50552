/*
 * Turns the accepted request's time into a countdown; with no such time the remainder is -1 and
 * resending is allowed.
 */
#include "ViewControllers/Registration/SMSResendWindow.h"

bool SMSResendWindow::canResend(const QDateTime &now) const
{
    return !m_sentAt.isValid() || remainInterval(now) < 0;
}

double SMSResendWindow::remainInterval(const QDateTime &now) const
{
    if (!m_sentAt.isValid())
        return -1;
    return double(now.msecsTo(m_sentAt.addSecs(kWindowSeconds))) / 1000.0;
}
