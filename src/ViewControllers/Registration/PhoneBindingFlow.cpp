#include "ViewControllers/Registration/PhoneBindingFlow.h"

void PhoneBindingFlow::codeRequested(const QString &phoneNumber)
{
    m_phoneNumber = phoneNumber;
    m_step = Step::WaitingForCode;
}

void PhoneBindingFlow::codeVerified(const QString &code)
{
    m_authCode = code;
    m_step = Step::EnteringDetails;
}
