#pragma once

#include <QDateTime>

// Whether the user has signed in today. The server's "yyyy-MM-dd" day is read as midnight in the
// device's zone; "today" is the day in Asia/Shanghai, the server's calendar, wherever the device
// is. The day is compared as the server wrote it, so a device east or west of China still sees
// the day it was given.
class UserHomeCheckinRules
{
public:
    UserHomeCheckinRules() = delete;

    static bool signedInToday(const QDateTime &lastSignedDate, const QDateTime &now);
};
