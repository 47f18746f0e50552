#include "Platform/Audio/Caf/CafWriter.h"

#include <QtEndian>

#include <cstring>
#include <unistd.h>

namespace pf {

namespace {

template <class T>
void appendBigEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

void appendChunkHeader(QByteArray &out, quint32 type, qint64 size)
{
    appendBigEndian(out, type);
    appendBigEndian(out, size);
}

} // namespace

bool CafWriter::open(const QString &path, const CafDescription &description)
{
    m_file.setFileName(path);
    m_description = description;
    m_packetBytes = 0;
    // Unbuffered, so that what was recorded is on disk at every moment.
    m_failed = !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    if (m_failed)
        return false;
    QByteArray header;
    appendBigEndian(header, fourCharCode("caff"));
    appendBigEndian(header, quint16(1));
    appendBigEndian(header, quint16(0));
    appendChunkHeader(header, fourCharCode("desc"), 32);
    quint64 rateBits = 0;
    std::memcpy(&rateBits, &description.sampleRate, sizeof rateBits);
    appendBigEndian(header, rateBits);
    appendBigEndian(header, description.formatId);
    appendBigEndian(header, description.formatFlags);
    appendBigEndian(header, description.bytesPerPacket);
    appendBigEndian(header, description.framesPerPacket);
    appendBigEndian(header, description.channelsPerFrame);
    appendBigEndian(header, description.bitsPerChannel);
    m_sizeFieldOffset = header.size() + 4;
    appendChunkHeader(header, fourCharCode("data"), -1);
    appendBigEndian(header, quint32(0)); // edit count
    m_failed = m_file.write(header) != header.size();
    return !m_failed;
}

bool CafWriter::append(const QByteArray &packets)
{
    if (m_failed || !m_file.isOpen())
        return false;
    m_failed = m_file.write(packets) != packets.size();
    m_packetBytes += packets.size();
    return !m_failed;
}

QByteArray CafWriter::packetTable(const CafPadding &padding) const
{
    // Fixed-size packets need no table entries, only the counts.
    const qint64 packets = m_description.bytesPerPacket > 0 ? m_packetBytes / m_description.bytesPerPacket : 0;
    QByteArray chunk;
    appendChunkHeader(chunk, fourCharCode("pakt"), 24);
    appendBigEndian(chunk, packets);
    appendBigEndian(chunk, packets * m_description.framesPerPacket - padding.primingFrames - padding.remainderFrames);
    appendBigEndian(chunk, padding.primingFrames);
    appendBigEndian(chunk, padding.remainderFrames);
    return chunk;
}

bool CafWriter::finish(const CafPadding &padding)
{
    if (!m_file.isOpen())
        return false;
    if (!m_failed) {
        // The data chunk is closed first, so that the file stays readable should the table
        // never be written.
        QByteArray size;
        appendBigEndian(size, qint64(4 + m_packetBytes));
        const QByteArray table = packetTable(padding);
        m_failed = !m_file.seek(m_sizeFieldOffset) || m_file.write(size) != size.size() || !m_file.flush()
            || !m_file.seek(m_file.size()) || m_file.write(table) != table.size() || !m_file.flush()
            || ::fsync(m_file.handle()) != 0;
    }
    m_file.close();
    return !m_failed;
}

} // namespace pf
