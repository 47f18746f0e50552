#pragma once

// The two refreshes of the foreground, registered with the update manager at launch and on
// every return to the foreground, and removed when the app goes to the background: "update app
// info" every 3600 s (the start-up call's "build" part, whose build parameters update the
// configuration) and "get latest counts info" every 30 s, run at once (the new-content counts
// behind the badges). GUI thread.
class UpdateTasks
{
public:
    UpdateTasks() = delete;

    static void addUpdateTasks();
    static void removeAllTasks();

private:
    static void updateAppInfo();
};
