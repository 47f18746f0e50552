#include "Platform/Audio/Caf/CafReader.h"

#include <QtEndian>

#include <cstring>

namespace pf {

namespace {

constexpr qint64 FileHeaderSize = 8;
constexpr qint64 ChunkHeaderSize = 12;
constexpr qint64 DescriptionSize = 32;
constexpr qint64 EditCountSize = 4;
constexpr qint64 PacketTableSize = 24;
constexpr qint64 OpenChunkSize = -1;
// No sensible packet is larger; a bigger one is a hostile description.
constexpr quint32 LargestPacket = 1 << 16;

struct Failure
{
    CafReader::Code code;
    const char *reason;
};

// The packet table's counts, checked against the data once both are read.
struct PacketTable
{
    qint64 packets = 0;
    qint64 validFrames = 0;
    CafPadding padding;
};

class ChunkParser
{
public:
    explicit ChunkParser(const QByteArray &file) : m_data(file), m_size(file.size()) {}

    std::optional<Failure> parse(CafContent &content)
    {
        if (m_size < FileHeaderSize || quint32At(0) != fourCharCode("caff"))
            return Failure{CafReader::NotCaf, "not a CAF file"};
        if (qFromBigEndian<quint16>(m_data.constData() + 4) != 1)
            return Failure{CafReader::Unsupported, "unknown CAF version"};
        qint64 offset = FileHeaderSize;
        while (offset < m_size) {
            if (m_size - offset < ChunkHeaderSize)
                return Failure{CafReader::Truncated, "a chunk header is cut short"};
            const quint32 type = quint32At(offset);
            qint64 size = qFromBigEndian<qint64>(m_data.constData() + offset + 4);
            const qint64 body = offset + ChunkHeaderSize;
            const bool open = size == OpenChunkSize && type == fourCharCode("data");
            if (open)
                size = m_size - body;
            if (size < 0)
                return Failure{CafReader::Malformed, "a chunk has a negative size"};
            if (size > m_size - body)
                return Failure{CafReader::Truncated, "a chunk runs past the end of the file"};
            if (!m_haveDescription && type != fourCharCode("desc"))
                return Failure{CafReader::Malformed, "the description is not the first chunk"};
            if (const std::optional<Failure> failure = readChunk(type, body, size, open, content))
                return failure;
            offset = body + size;
        }
        if (!m_haveDescription || !m_haveData)
            return Failure{CafReader::Malformed, "no description or no data"};
        return checkPacketTable(content);
    }

private:
    quint32 quint32At(qint64 offset) const { return qFromBigEndian<quint32>(m_data.constData() + offset); }

    std::optional<Failure> readChunk(quint32 type, qint64 body, qint64 size, bool open, CafContent &content)
    {
        if (type == fourCharCode("desc")) {
            if (m_haveDescription || size < DescriptionSize)
                return Failure{CafReader::Malformed, "bad description chunk"};
            content.description = descriptionAt(body);
            m_haveDescription = true;
        } else if (type == fourCharCode("data")) {
            if (m_haveData || size < EditCountSize)
                return Failure{CafReader::Malformed, "bad data chunk"};
            m_haveData = true;
            return readPackets(content, body + EditCountSize, size - EditCountSize, open);
        } else if (type == fourCharCode("pakt")) {
            if (m_packetTable || size < PacketTableSize)
                return Failure{CafReader::Malformed, "bad packet table"};
            m_packetTable = PacketTable{qFromBigEndian<qint64>(m_data.constData() + body),
                                        qFromBigEndian<qint64>(m_data.constData() + body + 8),
                                        {qFromBigEndian<qint32>(m_data.constData() + body + 16),
                                         qFromBigEndian<qint32>(m_data.constData() + body + 20)}};
        }
        return std::nullopt;
    }

    CafDescription descriptionAt(qint64 offset) const
    {
        CafDescription description;
        const quint64 rateBits = qFromBigEndian<quint64>(m_data.constData() + offset);
        std::memcpy(&description.sampleRate, &rateBits, sizeof rateBits);
        description.formatId = quint32At(offset + 8);
        description.formatFlags = quint32At(offset + 12);
        description.bytesPerPacket = quint32At(offset + 16);
        description.framesPerPacket = quint32At(offset + 20);
        description.channelsPerFrame = quint32At(offset + 24);
        description.bitsPerChannel = quint32At(offset + 28);
        return description;
    }

    std::optional<Failure> readPackets(CafContent &content, qint64 offset, qint64 length, bool open) const
    {
        const quint32 packet = content.description.bytesPerPacket;
        if (packet == 0 || packet > LargestPacket || content.description.framesPerPacket == 0)
            return Failure{CafReader::Unsupported, "packets of varying size"};
        const qint64 remainder = length % packet;
        if (remainder != 0 && !open)
            return Failure{CafReader::Malformed, "the data is not whole packets"};
        content.packets = m_data.mid(offset, length - remainder);
        return std::nullopt;
    }

    // The padding is only taken from a table that counts the packets there are and frames
    // that add up, so that it never cuts sound that is not padding.
    std::optional<Failure> checkPacketTable(CafContent &content) const
    {
        if (!m_packetTable)
            return std::nullopt;
        const qint64 packets = content.packets.size() / content.description.bytesPerPacket;
        const qint64 frames = packets * content.description.framesPerPacket;
        const CafPadding &padding = m_packetTable->padding;
        if (m_packetTable->packets != packets || padding.primingFrames < 0 || padding.remainderFrames < 0
            || m_packetTable->validFrames < 0
            || m_packetTable->validFrames != frames - padding.primingFrames - padding.remainderFrames)
            return Failure{CafReader::Malformed, "the packet table does not match the data"};
        content.padding = padding;
        return std::nullopt;
    }

    const QByteArray &m_data;
    const qint64 m_size;
    bool m_haveDescription = false;
    bool m_haveData = false;
    std::optional<PacketTable> m_packetTable;
};

} // namespace

std::optional<CafContent> CafReader::read(const QByteArray &file, Error *error)
{
    CafContent content;
    if (const std::optional<Failure> failure = ChunkParser(file).parse(content)) {
        if (error)
            *error = Error::withDescription(ErrorDomain, failure->code, QStringLiteral("未能读取音频文件"),
                                            QString::fromLatin1(failure->reason));
        return std::nullopt;
    }
    return content;
}

} // namespace pf
