/*
 * Reads a whole WAV file into memory and walks its chunks until it finds the samples. A format
 * chunk must match before the data chunk is accepted; other chunks are skipped.
 */
#include "Platform/Audio/Device/WavFile.h"

#include <QFile>
#include <QtEndian>

namespace pf {

std::optional<std::vector<std::int16_t>> WavFile::readMono16(const QString &path, int sampleRate)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    bool formatMatches = false;
    qsizetype offset = 12;
    while (bytes.size() - offset >= 8) {
        const QByteArray type = bytes.mid(offset, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + offset + 4);
        const qsizetype body = offset + 8;
        // Subtracting from the bytes left, rather than adding size to body, avoids overflow with a
        // huge declared size.
        if (size > bytes.size() - body)
            return std::nullopt;
        if (type == "fmt " && size >= 16) {
            const char *format = bytes.constData() + body;
            formatMatches = qFromLittleEndian<quint16>(format) == 1 && qFromLittleEndian<quint16>(format + 2) == 1
                && int(qFromLittleEndian<quint32>(format + 4)) == sampleRate && qFromLittleEndian<quint16>(format + 14) == 16;
        } else if (type == "data") {
            if (!formatMatches)
                return std::nullopt;
            // An odd last byte is dropped: 5 bytes give 2 samples.
            std::vector<std::int16_t> samples(std::size_t(size / 2));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * qsizetype(i));
            return samples;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
        offset = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace pf
