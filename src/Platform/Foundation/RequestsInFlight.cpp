#include "Platform/Foundation/RequestsInFlight.h"

#include <atomic>

namespace pf {

namespace {

std::atomic<int> inFlight{0};

} // namespace

void RequestsInFlight::began()
{
    ++inFlight;
}

void RequestsInFlight::ended()
{
    --inFlight;
}

int RequestsInFlight::count()
{
    return inFlight.load();
}

} // namespace pf
