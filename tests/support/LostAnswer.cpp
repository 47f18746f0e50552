#include "LostAnswer.h"

#include "Platform/Foundation/Timer.h"
#include "WaitUntil.h"

LostAnswerClock::LostAnswerClock(const LostAnswer &lost, sample::SampleServer &server, const QString &path)
    : m_server(server), m_path(path), m_handledBefore(server.requests().handledTo(path)), m_silent(lost.silent())
{
    if (m_silent && !pf::Timer::isManualTime())
        m_time.emplace();
}

bool LostAnswerClock::outwait(std::chrono::milliseconds bound) const
{
    if (!m_silent)
        return true;
    if (!waitUntil([this] { return m_server.requests().handledTo(m_path) > m_handledBefore; }))
        return false;
    pf::Timer::advance(bound);
    return true;
}
