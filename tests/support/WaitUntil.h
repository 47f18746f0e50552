#pragma once

#include <functional>

// Turns the GUI thread's event loop until the condition holds or the timeout passes; answers
// whether the condition held.
bool waitUntil(const std::function<bool()> &condition, int timeoutMilliseconds = 5000);

// Turns the event loop for a while, so that anything already posted has run.
void processEventsFor(int milliseconds);
