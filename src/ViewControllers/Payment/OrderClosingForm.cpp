/*
 * Keeps the chosen reason in step with the offered list and decides whether the form may be sent.
 */
#include "ViewControllers/Payment/OrderClosingForm.h"

bool OrderClosingForm::takeReasons(const std::optional<QStringList> &offered)
{
    // Without a list, the earlier reasons and choice stay.
    if (!offered)
        return false;
    QStringList reasons;
    for (const QString &reason : *offered)
        if (!reason.trimmed().isEmpty())
            reasons.append(reason);
    m_reasons = reasons;
    // Matched by text, not position: with B chosen, a list of A, B keeps B, while A, C moves to A.
    if (!m_reasons.contains(m_reason))
        m_reason = m_reasons.isEmpty() ? QString() : m_reasons.first();
    return true;
}

bool OrderClosingForm::chooseReason(qsizetype index)
{
    if (index < 0 || index >= m_reasons.size())
        return false;
    m_reason = m_reasons.at(index);
    return true;
}

OrderClosingForm::Check OrderClosingForm::check() const
{
    if (m_remark.size() > kRemarkLimit)
        return Check::TooLong;
    if (m_reason.isEmpty())
        return Check::NoReason;
    if (m_reason == OtherReason && m_remark.isEmpty())
        return Check::NeedsDetail;
    return Check::Ready;
}
