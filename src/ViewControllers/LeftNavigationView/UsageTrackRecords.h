#pragma once

#include <QString>

#include <functional>

// Usage records of visits, "%.0f %d %d %@": now in whole seconds since 1970, the subject kind
// (2 a column, 3 an article), the event (5 entered or opened, 6 left or closed) and the subject's
// id. The application shell installs its usage tracker as the recorder; until then records are
// only logged.
class UsageTrackRecords
{
public:
    enum Subject { Column = 2, Article = 3 };
    enum Event { Entered = 5, Left = 6 };
    using Recorder = std::function<void(const QString &record)>;

    UsageTrackRecords() = delete;

    static QString recordText(Subject subject, Event event, const QString &subjectId);
    static void record(Subject subject, Event event, const QString &subjectId);
    static void setRecorder(Recorder recorder);
};
