#pragma once

#include <functional>

// Turns the GUI thread's event loop until the condition holds or the timeout passes; answers
// whether the condition held.
// The time limit only bounds a wait for state that never comes; it is generous, as a loaded
// machine can take seconds to run what an idle one does at once.
bool waitUntil(const std::function<bool()> &condition, int timeoutMilliseconds = 15000);

// Turns the event loop for a while, so that anything already posted has run.
void processEventsFor(int milliseconds);

// Turns the event loop until every task posted to the main queue before the call has run (a
// marker posted last has come round): a second completion queued along with the first one shows
// by then, without waiting for a time.
bool waitForPostedTasks(int timeoutMilliseconds = 5000);
