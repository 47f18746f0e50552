#pragma once

class JVSDReminderView;

// Told when the reminder is tapped.
class JVSDReminderViewDelegate
{
public:
    virtual ~JVSDReminderViewDelegate() = default;
    virtual void reminderDidSelect(JVSDReminderView *reminder) = 0;
};
