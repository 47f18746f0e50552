#pragma once

#include <QString>

// The check of an SMS code on the device: the server answers a code request with the digest of
// the code it sent (MD5, lower-case hex, of the code written twice). The digest is bound to the
// phone it was sent to, so a code proves only that phone: changing the phone forgets it. The
// digest is never logged or shown.
class PhoneCodeCheck
{
public:
    // MD5 of the code followed by itself, as 32 lower-case hex digits.
    static QString digestOfCode(const QString &code);

    void codeWasSent(const QString &phone, const QString &verify);
    // Forgets the code when the phone is no longer the one it was sent to.
    void phoneDidChange(const QString &phone);
    bool hasCode() const { return !m_verify.isEmpty(); }
    QString sentPhone() const { return m_phone; }
    // The code as typed (no trimming) matches the last code sent.
    bool accepts(const QString &code) const;

private:
    QString m_phone;
    QString m_verify;
};
