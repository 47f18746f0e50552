#pragma once

#include <QString>

// Where a phone binding stands, one step at a time, as the SMS funnel traces it: the number
// being entered, a code asked for, the user's own SMS on its way, the member's details being
// entered once the number is proven. It keeps the number and the code the server accepted.
// No widgets.
class PhoneBindingFlow
{
public:
    // The values are the funnel's step numbers.
    enum class Step : qint32 { EnteringNumber = 0, WaitingForCode = 1, WaitingForOwnSMS = 2, EnteringDetails = 3 };

    Step step() const { return m_step; }
    qint32 traceStep() const { return qint32(m_step); }
    // A caller that opens the flow at a later step (the funnel's numbers, as they are traced).
    void setTraceStep(qint32 step) { m_step = Step(step); }
    // The number of the last code request or verification, empty before either.
    const QString &phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString &phoneNumber) { m_phoneNumber = phoneNumber; }
    // The code the server accepted, empty before.
    const QString &authCode() const { return m_authCode; }

    void codeRequested(const QString &phoneNumber);
    // The number is taken at the tap, whatever the server answers.
    void verificationStarted(const QString &phoneNumber) { m_phoneNumber = phoneNumber; }
    void codeVerified(const QString &code);
    void ownSMSChosen() { m_step = Step::WaitingForOwnSMS; }
    void registeredByOwnSMS() { m_step = Step::EnteringDetails; }

private:
    Step m_step = Step::EnteringNumber;
    QString m_phoneNumber;
    QString m_authCode;
};
