#pragma once

namespace pf {

// The tasks of every SerialQueue together: the app writes its files on such queues, so whoever
// takes the data root away (a test's end) waits here until none is left to land in it.
class SerialQueues
{
public:
    SerialQueues() = delete;

    // Blocks until every task added to any serial queue has run, those added meanwhile too; for
    // shutdown and tests.
    static bool waitForAll(int milliseconds = -1);

private:
    friend class SerialQueue;
    static void added();
    static void ended();
};

} // namespace pf
