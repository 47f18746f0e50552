#pragma once

#include <QtGlobal>

// The test process's resident memory as the system counts it, for tests that bound what a piece
// of work keeps, or needs at its peak, against hostile input.
namespace residentmemory {

// Bytes resident now; -1 when the system does not say.
qint64 currentBytes();
// The most bytes resident since the last resetPeak() (or the process's start).
qint64 peakBytes();
// Starts a new peak from what is resident now.
void resetPeak();

// AddressSanitizer holds freed memory back in its quarantine and maps shadow memory beside
// every block: under it resident memory says nothing about what a piece of work holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool isMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool isMeaningful = false;
#else
constexpr bool isMeaningful = true;
#endif
#else
constexpr bool isMeaningful = true;
#endif

} // namespace residentmemory
