#include "ViewControllers/Registration/MemberCheckSchedule.h"

#include <algorithm>

std::chrono::milliseconds MemberCheckSchedule::afterNotYet()
{
    m_failureWait = std::chrono::milliseconds(0);
    return kInterval;
}

std::chrono::milliseconds MemberCheckSchedule::afterFailure()
{
    m_failureWait = m_failureWait.count() == 0 ? kInterval : std::min(m_failureWait * 2, kLongestWait);
    return m_failureWait;
}
