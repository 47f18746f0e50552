#pragma once

// Waits, at the end of the process, until what the app handed to its writing queues is on disk:
// archives (drafts, columns, feeds), user defaults, secrets, the configuration copies and the
// facade's files. Each wait is bounded, so a stuck disk cannot keep the process from ending.
class ShutdownFlush
{
public:
    ShutdownFlush() = delete;

    static void waitForWrites();
};
