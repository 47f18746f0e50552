#pragma once

#include "AudioSamples.h"
#include "sample/Fault.h"
#include "sample/SampleServer.h"

#include <chrono>
#include <optional>

// One way a request the server stored loses its answer, as the tests of sends that must never go
// twice walk through them.
struct LostAnswer {
    const char *moment;
    sample::Fault::Kind fault;

    bool silent() const { return fault == sample::Fault::Kind::StoredThenSilent; }
};

inline constexpr LostAnswer LostAnswerDropped{"connection dropped", sample::Fault::Kind::StoredThenDropped};
inline constexpr LostAnswer LostAnswerServerError{"500", sample::Fault::Kind::StoredThenServerError};
inline constexpr LostAnswer LostAnswerSilent{"no answer", sample::Fault::Kind::StoredThenSilent};
inline constexpr LostAnswer LostAnswers[] = {LostAnswerDropped, LostAnswerServerError, LostAnswerSilent};

// An answer that never comes is given up only once the sender's bound has passed, so a silent case
// runs on manual time (the test's own, when it already keeps one); the others end by themselves.
class LostAnswerClock
{
public:
    // Made before the send to `path`, whose handling on the server it then waits for.
    LostAnswerClock(const LostAnswer &lost, sample::SampleServer &server, const QString &path);

    // For a silent answer: waits until the server has stored the send (its handler ran: a request
    // merely logged may not be stored yet), then passes the bound. False when that never came.
    [[nodiscard]] bool outwait(std::chrono::milliseconds bound) const;

private:
    sample::SampleServer &m_server;
    QString m_path;
    qsizetype m_handledBefore;
    bool m_silent;
    std::optional<ManualTime> m_time;
};
