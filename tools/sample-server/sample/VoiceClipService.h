#pragma once

#include "sample/Reply.h"

#include <QByteArray>
#include <QString>

namespace sample {

class Collections;
struct RecordedRequest;

// The voice host of "GET /api/audio?audioId=<id>&type=mp3": for a clip of the collection
// "voiceClips" it serves a generated MP3 of silence as long as the clip's "seconds" (tenths of
// a second) say; any other id gets 404. Clients store the bytes as they come.
class VoiceClipService {
public:
    static inline const QString Path = QStringLiteral("/api/audio");

    explicit VoiceClipService(const Collections &collections);

    Reply serve(const RecordedRequest &request) const;

    // MPEG-1 Layer III frames of silence (32 kbit/s, 32 kHz, mono) lasting at least the time.
    static QByteArray silentMp3(int tenthsOfASecond);

private:
    const Collections &collections_;
};

} // namespace sample
