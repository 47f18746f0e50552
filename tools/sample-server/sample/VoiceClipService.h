#pragma once

#include "sample/Reply.h"

#include <QByteArray>
#include <QString>

namespace sample {

class Collections;
class VoiceFiles;
struct RecordedRequest;

// The voice host of "GET /api/audio?audioId=<id>&type=mp3": a clip of the collection
// "voiceClips" whose record names a "file" of the voice folder is served as that recording
// (MP3, or a voice clip as the app records them); any other clip as a generated MP3 of silence
// as long as its "seconds" (tenths of a second) say. Any other id gets 404. Clients store the
// bytes as they come.
class VoiceClipService {
public:
    static inline const QString Path = QStringLiteral("/api/audio");

    VoiceClipService(const Collections &collections, const VoiceFiles &files);

    Reply serve(const RecordedRequest &request) const;

    // MPEG-1 Layer III frames of silence (32 kbit/s, 32 kHz, mono) lasting at least the time.
    static QByteArray silentMp3(int tenthsOfASecond);

private:
    const Collections &collections_;
    const VoiceFiles &files_;
};

} // namespace sample
