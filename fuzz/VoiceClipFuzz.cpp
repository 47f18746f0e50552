// libFuzzer target for voice clips from outside (downloads, other users' messages): the CAF
// reader and our iLBC decoder. Every input is also tried as the packets of a well-formed clip
// of each frame length, so that the decoder sees hostile frames without the fuzzer having to
// find the container first.
#include "Platform/Audio/Caf/CafReader.h"
#include "Platform/Audio/VoiceClipReader.h"
#include "Platform/Audio/VoiceClipWriter.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

QByteArray asClip(const QByteArray &packets, pf::IlbcMode mode)
{
    const pf::CafDescription description = pf::VoiceClipWriter::description(mode);
    QByteArray file = QByteArray("caff") + QByteArray::fromHex("00010000") + QByteArray("desc");
    char field[8];
    qToBigEndian(qint64(32), field);
    file.append(field, 8);
    quint64 rate = 0;
    std::memcpy(&rate, &description.sampleRate, sizeof rate);
    qToBigEndian(rate, field);
    file.append(field, 8);
    for (const quint32 value : {description.formatId, description.formatFlags, description.bytesPerPacket,
                                description.framesPerPacket, description.channelsPerFrame, description.bitsPerChannel}) {
        qToBigEndian(value, field);
        file.append(field, 4);
    }
    file.append("data", 4);
    qToBigEndian(qint64(-1), field);
    file.append(field, 8);
    file.append(QByteArray(4, '\0'));
    return file + packets;
}

void decode(const QByteArray &file)
{
    const std::optional<std::vector<std::int16_t>> samples = pf::VoiceClipReader::decode(file);
    const std::optional<double> seconds = pf::VoiceClipReader::duration(file);
    // What reads must read the same way both times.
    if (samples.has_value() != seconds.has_value())
        __builtin_trap();
    if (samples && std::lround(*seconds * 8000) != std::lround(double(samples->size())))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    pf::CafReader::read(bytes);
    decode(bytes);
    decode(asClip(bytes, pf::IlbcMode::Ms20));
    decode(asClip(bytes, pf::IlbcMode::Ms30));
    return 0;
}
