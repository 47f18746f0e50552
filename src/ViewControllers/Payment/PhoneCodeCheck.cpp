/*
 * Holds a phone and the digest received for it, and compares typed codes with that digest.
 */
#include "ViewControllers/Payment/PhoneCodeCheck.h"

#include "Platform/Foundation/Digest.h"

QString PhoneCodeCheck::digestOfCode(const QString &code)
{
    // A code "1234" is hashed as "12341234".
    return pf::Digest::md5Hex(code + code);
}

void PhoneCodeCheck::codeWasSent(const QString &phone, const QString &verify)
{
    m_phone = phone;
    m_verify = verify;
}

void PhoneCodeCheck::phoneDidChange(const QString &phone)
{
    // An unchanged phone keeps its digest.
    if (phone != m_phone) {
        m_phone.clear();
        m_verify.clear();
    }
}

bool PhoneCodeCheck::accepts(const QString &code) const
{
    return hasCode() && !code.isEmpty() && digestOfCode(code) == m_verify;
}
