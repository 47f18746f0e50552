#include "ViewControllers/LeftNavigationView/UsageTrackRecords.h"

#include "Platform/Foundation/Clock.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <cstdio>

namespace {

UsageTrackRecords::Recorder &installedRecorder()
{
    static UsageTrackRecords::Recorder recorder;
    return recorder;
}

} // namespace

QString UsageTrackRecords::recordText(Subject subject, Event event, const QString &subjectId)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", double(pf::Clock::now().toMSecsSinceEpoch()) / 1000.0);
    return QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(seconds)).arg(int(subject)).arg(int(event)).arg(subjectId);
}

void UsageTrackRecords::record(Subject subject, Event event, const QString &subjectId)
{
    const QString text = recordText(subject, event, subjectId);
    if (const Recorder &recorder = installedRecorder())
        recorder(text);
    else
        qCDebug(lcFrame, "usage record %s", qUtf8Printable(text));
}

void UsageTrackRecords::setRecorder(Recorder recorder)
{
    installedRecorder() = std::move(recorder);
}
