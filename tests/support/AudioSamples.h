#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// The committed sound samples of the audio tests (8 kHz mono 16-bit, tests/Platform/Audio/samples)
// and the measures that compare decoded sound with them.
namespace audiotest {

QString samplePath(const QString &name);
// The samples of tests/Platform/Audio/samples/<name>; fails the test when unreadable.
std::vector<std::int16_t> sample(const QString &name);

// The highest normalised cross-correlation of the two signals over delays of the second of 0
// to maxDelay samples, both read from `skip` on. 1 is identical up to a gain.
double similarity(std::span<const std::int16_t> reference, std::span<const std::int16_t> other, int maxDelay = 40,
                  int skip = 0);
// The signal-to-noise ratio (dB) of `other` against `reference`, aligned, from `skip` on.
double snr(std::span<const std::int16_t> reference, std::span<const std::int16_t> other, int skip = 0);

} // namespace audiotest

// Switches the run loop's timers to manual time for one test (pf::Timer::advance moves it).
class ManualTime
{
public:
    ManualTime();
    ~ManualTime();
    ManualTime(const ManualTime &) = delete;
    ManualTime &operator=(const ManualTime &) = delete;

    // Advances in steps of the given size, turning the event loop between them, so that work
    // the timers post (and its replies) runs as in real time.
    void advance(int milliseconds, int stepMilliseconds = 20);
};
