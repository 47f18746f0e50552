/*
 * Formats usage events as space-separated text and passes them to one process-wide recorder. The
 * record functions build their text with the matching text function and hand it to add(), which
 * calls the recorder or, with none set, writes a debug log line.
 */
#include "ViewControllers/Shared/UsageTrackRecords.h"

#include "Platform/Foundation/Clock.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <cstdio>

namespace {

UsageTrackRecords::Recorder &installedRecorder()
{
    // Created on first use, so a recorder can be set even while other static objects are being
    // initialised.
    static UsageTrackRecords::Recorder recorder;
    return recorder;
}

} // namespace

QString UsageTrackRecords::recordText(Subject subject, Event event, const QString &subjectId)
{
    char seconds[32];
    // Rounds to the nearest second instead of cutting off: 1700000000600 ms becomes "1700000001".
    std::snprintf(seconds, sizeof seconds, "%.0f", double(pf::Clock::now().toMSecsSinceEpoch()) / 1000.0);
    // The id is filled in last, so a percent sign inside it is not taken for a placeholder by a
    // later arg().
    return QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(seconds)).arg(int(subject)).arg(int(event)).arg(subjectId);
}

QString UsageTrackRecords::shareRecordText(Subject subject, const QString &subjectId, Channel channel)
{
    return recordText(subject, Shared, subjectId) + QStringLiteral(" %1 0").arg(int(channel));
}

void UsageTrackRecords::record(Subject subject, Event event, const QString &subjectId)
{
    add(recordText(subject, event, subjectId));
}

void UsageTrackRecords::recordShare(Subject subject, const QString &subjectId, Channel channel)
{
    add(shareRecordText(subject, subjectId, channel));
}

void UsageTrackRecords::add(const QString &text)
{
    // An empty function tests false, so setting an empty recorder goes back to logging.
    if (const Recorder &recorder = installedRecorder())
        recorder(text);
    else
        qCDebug(lcFrame, "usage record %s", qUtf8Printable(text));
}

void UsageTrackRecords::setRecorder(Recorder recorder)
{
    installedRecorder() = std::move(recorder);
}
