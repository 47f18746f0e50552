#include "Platform/Audio/VoiceClipReader.h"

#include "Platform/Audio/Caf/CafReader.h"
#include "Platform/Audio/Ilbc/IlbcDecoder.h"
#include "Platform/Audio/Ilbc/IlbcMode.h"
#include "Platform/Audio/VoiceClipWriter.h"

namespace pf {

namespace {

struct Clip
{
    CafContent content;
    const ilbc::ModeConfig *mode;

    qsizetype frames() const { return content.packets.size() / mode->frameBytes; }
    // The samples of sound: the frames less their padding (the packet table has checked that
    // it fits in them).
    qint64 soundSamples() const
    {
        return qint64(frames()) * mode->frameLength - content.padding.primingFrames - content.padding.remainderFrames;
    }
};

std::optional<Clip> openClip(const QByteArray &file, Error *error)
{
    std::optional<CafContent> content = CafReader::read(file, error);
    if (!content)
        return std::nullopt;
    const CafDescription &description = content->description;
    const ilbc::ModeConfig *mode = ilbc::ModeConfig::withFrameBytes(int(description.bytesPerPacket));
    if (description.formatId != CafDescription::IlbcFormat || description.sampleRate != VoiceClipWriter::SampleRate
        || description.channelsPerFrame != 1 || !mode || int(description.framesPerPacket) != mode->frameLength) {
        if (error)
            *error = Error::withDescription(VoiceClipReader::ErrorDomain, 1, QStringLiteral("未能读取音频文件"),
                                            QStringLiteral("not 8 kHz mono iLBC"));
        return std::nullopt;
    }
    return Clip{std::move(*content), mode};
}

} // namespace

bool VoiceClipReader::isCaf(const QByteArray &head)
{
    return head.startsWith("caff");
}

std::optional<std::vector<std::int16_t>> VoiceClipReader::decode(const QByteArray &file, Error *error)
{
    const std::optional<Clip> clip = openClip(file, error);
    if (!clip)
        return std::nullopt;
    IlbcDecoder decoder(clip->mode->mode);
    const qsizetype frameBytes = clip->mode->frameBytes;
    const qsizetype frames = clip->frames();
    std::vector<std::int16_t> samples(std::size_t(frames) * std::size_t(clip->mode->frameLength));
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(clip->content.packets.constData());
    for (qsizetype frame = 0; frame < frames; ++frame) {
        decoder.decode(std::span<const std::uint8_t>(bytes + frame * frameBytes, std::size_t(frameBytes)),
                       std::span<std::int16_t>(samples).subspan(std::size_t(frame) * clip->mode->frameLength,
                                                                std::size_t(clip->mode->frameLength)));
    }
    // The priming frames are decoded all the same: they bring the decoder to the state the
    // sound was encoded from.
    const auto sound = samples.begin() + clip->content.padding.primingFrames;
    return std::vector<std::int16_t>(sound, sound + clip->soundSamples());
}

std::optional<double> VoiceClipReader::duration(const QByteArray &file)
{
    const std::optional<Clip> clip = openClip(file, nullptr);
    if (!clip)
        return std::nullopt;
    return double(clip->soundSamples()) / VoiceClipWriter::SampleRate;
}

} // namespace pf
