#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace pf {
class ActivityIndicator;
}

// Fetches a voice clip that is not on the device yet for a bubble, with the bubble's spinner
// turning meanwhile. The facade keeps the file only once the whole clip has arrived, refuses
// ids that cannot name a file, and reports a failed download as an error.
class VoiceClipDownload
{
public:
    VoiceClipDownload() = delete;

    // done(true) once the clip's file is there, done(false) when it could not be fetched; nothing
    // when the owner is gone by then.
    static void fetch(const QString &clipId, pf::ActivityIndicator *indicator, QObject *owner,
                      std::function<void(bool fetched)> done);
};
