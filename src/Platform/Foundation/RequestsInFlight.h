#pragma once

namespace pf {

// Requests sent to a server and not yet through their answer, in the whole process. The
// transport counts them; a test waits for none before its server stops, as a request whose
// server goes away under it may hear nothing until its time-out and end in a later test.
class RequestsInFlight
{
public:
    static void began();
    static void ended();
    static int count();
};

} // namespace pf
