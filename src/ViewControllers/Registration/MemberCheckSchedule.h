#pragma once

#include <chrono>

// When the next "member/check" goes out: 3 s after an answer that the SMS has not arrived yet,
// and after failed requests twice the last wait, up to 30 s, so that a device without network
// does not ask in a tight loop.
class MemberCheckSchedule
{
public:
    static constexpr std::chrono::milliseconds kInterval{3000};
    static constexpr std::chrono::milliseconds kLongestWait{30000};

    std::chrono::milliseconds afterNotYet();
    std::chrono::milliseconds afterFailure();

private:
    std::chrono::milliseconds m_failureWait{0};
};
