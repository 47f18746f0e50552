#pragma once

#include <QString>

#include <functional>

// Usage records of visits, "%.0f %d %d %@": now in whole seconds since 1970, the subject kind
// (2 a column, 3 an article or shop, 4 a coupon), the event (5 entered or opened, 6 left or closed) and the
// subject's id; shares add the channel and a 0 after them, "%.0f %d 7 %@ %d 0". The application
// shell installs its usage tracker as the recorder; until then records are only logged.
class UsageTrackRecords
{
public:
    enum Subject { Column = 2, Article = 3, Shop = 3, Coupon = 4 };
    enum Event { Entered = 5, Left = 6, Shared = 7 };
    enum Channel { SMS = 1, Mail = 2, WeChat = 3 };
    using Recorder = std::function<void(const QString &record)>;

    UsageTrackRecords() = delete;

    static QString recordText(Subject subject, Event event, const QString &subjectId);
    static void record(Subject subject, Event event, const QString &subjectId);
    static QString shareRecordText(Subject subject, const QString &subjectId, Channel channel);
    static void recordShare(Subject subject, const QString &subjectId, Channel channel);
    static void setRecorder(Recorder recorder);

private:
    static void add(const QString &text);
};
