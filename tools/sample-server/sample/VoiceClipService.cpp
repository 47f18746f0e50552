#include "sample/VoiceClipService.h"

#include "sample/Collections.h"
#include "sample/RecordFilter.h"
#include "sample/RecordedRequest.h"
#include "sample/VoiceFiles.h"

#include <QJsonObject>

namespace sample {

namespace {

// 144 * bitrate / sample rate bytes per frame, 1152 samples each.
constexpr int frameBytes = 144;
constexpr int samplesPerFrame = 1152;
constexpr int sampleRate = 32000;

} // namespace

VoiceClipService::VoiceClipService(const Collections &collections, const VoiceFiles &files)
    : collections_(collections), files_(files)
{
}

Reply VoiceClipService::serve(const RecordedRequest &request) const
{
    const QString id = request.queryValue(QStringLiteral("audioId"));
    // The forum's voice floors and the voice comments of shops and service providers are clips
    // too: their ids name them.
    for (const QString &collection :
         {QStringLiteral("voiceClips"), QStringLiteral("forumFloors"), QStringLiteral("shop-comments"),
          QStringLiteral("sp-comments")}) {
        for (const QJsonValue &clip : collections_.all(collection)) {
            const QJsonObject record = clip.toObject();
            if (id.isEmpty() || record.value("type").toInt() != 1 || !RecordFilter::texts(record.value("id")).contains(id))
                continue;
            const QString name = record.value("file").toString();
            if (const std::optional<QByteArray> recording = name.isEmpty() ? std::nullopt : files_.file(name))
                return {200, name.endsWith(QLatin1String(".caf")) ? "audio/x-caf" : "audio/mpeg", *recording};
            return {200, "audio/mpeg", silentMp3(record.value("seconds").toInt())};
        }
    }
    return Reply::error(404, QStringLiteral("no such voice clip"));
}

QByteArray VoiceClipService::silentMp3(int tenthsOfASecond)
{
    const qint64 samples = qint64(qMax(tenthsOfASecond, 1)) * sampleRate / 10;
    const qint64 frames = (samples + samplesPerFrame - 1) / samplesPerFrame;
    // Sync, MPEG-1 Layer III without CRC; 32 kbit/s at 32 kHz; mono, original. An all-zero
    // side information decodes as silence.
    QByteArray frame(frameBytes, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x18);
    frame[3] = char(0xC4);
    return frame.repeated(frames);
}

} // namespace sample
