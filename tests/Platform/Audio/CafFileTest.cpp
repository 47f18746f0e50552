#include "Platform/Audio/Caf/CafReader.h"
#include "Platform/Audio/Caf/CafWriter.h"
#include "Platform/Audio/VoiceClipReader.h"
#include "Platform/Audio/VoiceClipWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The byte offsets of a file written by CafWriter.
constexpr int VersionOffset = 4;
constexpr int DescriptionSizeOffset = 12;
constexpr int BytesPerPacketOffset = 20 + 16;
constexpr int DataTypeOffset = 52;
constexpr int DataSizeOffset = 56;
// A closed file ends with its packet table: a chunk header and four counts.
constexpr int PacketTableSize = 12 + 24;
constexpr int PacketCountFromEnd = 24;
constexpr int ValidFramesFromEnd = 16;
constexpr int PrimingFromEnd = 8;
constexpr int RemainderFromEnd = 4;

QByteArray packetsOf(int count, int size)
{
    QByteArray packets;
    for (int i = 0; i < count * size; ++i)
        packets.append(char(i * 7));
    return packets;
}

class CafFileTest : public ::testing::Test
{
protected:
    QString path() const { return QDir(m_dir.path()).filePath(QStringLiteral("clip.caf")); }

    QByteArray written(const QByteArray &packets, bool finish = true, const pf::CafPadding &padding = {})
    {
        {
            pf::CafWriter writer;
            EXPECT_TRUE(writer.open(path(), pf::VoiceClipWriter::description(pf::IlbcMode::Ms30)));
            EXPECT_TRUE(writer.append(packets));
            if (finish) {
                EXPECT_TRUE(writer.finish(padding));
            }
        }
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CafFileTest, WrittenFilesReadBackWithTheirDescriptionAndPackets)
{
    const QByteArray packets = packetsOf(3, 50);
    const QByteArray file = written(packets, true, {240, 17});
    const std::optional<pf::CafContent> content = pf::CafReader::read(file);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->description, pf::VoiceClipWriter::description(pf::IlbcMode::Ms30));
    EXPECT_EQ(content->description.sampleRate, 8000.0);
    EXPECT_EQ(content->description.framesPerPacket, 240u);
    EXPECT_EQ(content->packets, packets);
    EXPECT_EQ(content->padding, (pf::CafPadding{240, 17}));
    // The table's own counts, as other readers take the length from them.
    EXPECT_EQ(qFromBigEndian<qint64>(file.constData() + file.size() - PacketCountFromEnd), 3);
    EXPECT_EQ(qFromBigEndian<qint64>(file.constData() + file.size() - ValidFramesFromEnd), 3 * 240 - 240 - 17);
}

TEST_F(CafFileTest, AFileNeverClosedIsReadToItsLastWholePacket)
{
    const QByteArray packets = packetsOf(4, 50);
    QByteArray file = written(packets, false);
    EXPECT_EQ(qFromBigEndian<qint64>(file.constData() + DataSizeOffset), -1);
    file.chop(20); // the last packet was being written
    const std::optional<pf::CafContent> content = pf::CafReader::read(file);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->packets, packets.left(150));
}

TEST_F(CafFileTest, EveryCutOfAClosedFileIsRefused)
{
    const QByteArray file = written(packetsOf(2, 50));
    // Cut just before its packet table, the file is whole: the data as it was before the table.
    const qsizetype withoutTable = file.size() - PacketTableSize;
    ASSERT_TRUE(pf::CafReader::read(file.left(withoutTable)).has_value());
    for (qsizetype length = 0; length < file.size(); ++length) {
        if (length == withoutTable)
            continue;
        pf::Error error;
        EXPECT_FALSE(pf::CafReader::read(file.left(length), &error).has_value()) << length;
        EXPECT_TRUE(error.code() == pf::CafReader::NotCaf || error.code() == pf::CafReader::Truncated
                    || error.code() == pf::CafReader::Malformed)
            << length;
    }
}

TEST_F(CafFileTest, HostileFilesAreRefusedWithTheirReason)
{
    struct Case
    {
        const char *name;
        std::function<void(QByteArray &)> change;
        pf::CafReader::Code code;
    };
    // A negative offset counts from the end of the file.
    const auto setBig64 = [](qsizetype at, qint64 value) {
        return [at, value](QByteArray &file) { qToBigEndian(value, file.data() + (at < 0 ? file.size() + at : at)); };
    };
    const auto setBig32 = [](qsizetype at, quint32 value) {
        return [at, value](QByteArray &file) { qToBigEndian(value, file.data() + (at < 0 ? file.size() + at : at)); };
    };
    const Case cases[] = {
        {"another format", [](QByteArray &file) { file.replace(0, 4, "RIFF"); }, pf::CafReader::NotCaf},
        {"another version", [](QByteArray &file) { file[VersionOffset + 1] = 2; }, pf::CafReader::Unsupported},
        {"negative chunk size", setBig64(DataSizeOffset, -2), pf::CafReader::Malformed},
        {"chunk beyond the file", setBig64(DataSizeOffset, qint64(1) << 62), pf::CafReader::Truncated},
        {"description too short", setBig64(DescriptionSizeOffset, 8), pf::CafReader::Malformed},
        {"data before the description", [](QByteArray &file) { file.replace(8, 4, "free"); }, pf::CafReader::Malformed},
        {"no data", [](QByteArray &file) { file.replace(DataTypeOffset, 4, "free"); }, pf::CafReader::Malformed},
        {"packets of varying size", setBig32(BytesPerPacketOffset, 0), pf::CafReader::Unsupported},
        {"huge packets", setBig32(BytesPerPacketOffset, 0x7fffffff), pf::CafReader::Unsupported},
        {"data not whole packets", setBig64(DataSizeOffset, 4 + 75), pf::CafReader::Malformed},
        {"packet table of another packet count", setBig64(-PacketCountFromEnd, 3), pf::CafReader::Malformed},
        {"valid frames that do not add up", setBig64(-ValidFramesFromEnd, 2 * 240 + 1), pf::CafReader::Malformed},
        {"negative priming", setBig32(-PrimingFromEnd, quint32(-240)), pf::CafReader::Malformed},
        {"padding beyond the packets",
         [](QByteArray &file) {
             qToBigEndian(qint64(-1), file.data() + file.size() - ValidFramesFromEnd);
             qToBigEndian(qint32(481), file.data() + file.size() - RemainderFromEnd);
         },
         pf::CafReader::Malformed},
        {"packet table too short", setBig64(-PacketTableSize + 4, 8), pf::CafReader::Malformed},
        {"two packet tables", [](QByteArray &file) { file.append(file.right(PacketTableSize)); }, pf::CafReader::Malformed},
        {"two data chunks",
         [](QByteArray &file) {
             QByteArray second("data");
             second.append(QByteArray::fromHex("0000000000000004") + QByteArray(4, '\0'));
             file.append(second);
         },
         pf::CafReader::Malformed},
    };
    const QByteArray good = written(packetsOf(2, 50));
    ASSERT_TRUE(pf::CafReader::read(good).has_value());
    for (const Case &testCase : cases) {
        QByteArray file = good;
        testCase.change(file);
        pf::Error error;
        EXPECT_FALSE(pf::CafReader::read(file, &error).has_value()) << testCase.name;
        EXPECT_EQ(error.code(), testCase.code) << testCase.name;
        EXPECT_EQ(error.domain(), pf::CafReader::ErrorDomain) << testCase.name;
    }
}

TEST_F(CafFileTest, OnlyEightKilohertzMonoIlbcIsAVoiceClip)
{
    struct Case
    {
        const char *name;
        std::function<void(pf::CafDescription &)> change;
    };
    const Case cases[] = {
        {"linear PCM", [](pf::CafDescription &d) { d.formatId = pf::fourCharCode("lpcm"); }},
        {"16 kHz", [](pf::CafDescription &d) { d.sampleRate = 16000; }},
        {"two channels", [](pf::CafDescription &d) { d.channelsPerFrame = 2; }},
        {"frames not matching the packet size", [](pf::CafDescription &d) { d.framesPerPacket = 160; }},
        {"another packet size", [](pf::CafDescription &d) { d.bytesPerPacket = 40; }},
    };
    for (const Case &testCase : cases) {
        pf::CafDescription description = pf::VoiceClipWriter::description(pf::IlbcMode::Ms30);
        testCase.change(description);
        pf::CafWriter writer;
        ASSERT_TRUE(writer.open(path(), description));
        writer.append(packetsOf(2, int(description.bytesPerPacket)));
        ASSERT_TRUE(writer.finish());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        pf::Error error;
        EXPECT_FALSE(pf::VoiceClipReader::decode(bytes, &error).has_value()) << testCase.name;
        EXPECT_FALSE(error.localizedFailureReason().isEmpty()) << testCase.name;
        EXPECT_FALSE(pf::VoiceClipReader::duration(bytes).has_value()) << testCase.name;
    }
}

TEST_F(CafFileTest, AClipLastsExactlyTheSoundGiven)
{
    struct Case
    {
        const char *name;
        pf::IlbcMode mode;
        std::size_t samples;
        bool keepTable;
        std::size_t decoded;
    };
    const Case cases[] = {
        {"a part frame at the end", pf::IlbcMode::Ms20, 1000, true, 1000},
        {"whole frames", pf::IlbcMode::Ms30, 480, true, 480},
        // As clips were made before they had a packet table: every frame plays, the first
        // one (silent) and the padding included.
        {"no packet table", pf::IlbcMode::Ms20, 1000, false, 8 * 160},
    };
    for (const Case &testCase : cases) {
        pf::VoiceClipWriter writer(testCase.mode);
        const std::size_t frameLength = testCase.mode == pf::IlbcMode::Ms20 ? 160 : 240;
        ASSERT_TRUE(writer.open(path()));
        ASSERT_TRUE(writer.append(std::vector<std::int16_t>(testCase.samples, 1000)));
        EXPECT_DOUBLE_EQ(writer.duration(), double(testCase.samples / frameLength * frameLength) / 8000) << testCase.name;
        ASSERT_TRUE(writer.finish());
        EXPECT_DOUBLE_EQ(writer.duration(), double(testCase.samples) / 8000) << testCase.name;
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        if (!testCase.keepTable)
            bytes.chop(PacketTableSize);
        EXPECT_EQ(pf::VoiceClipReader::duration(bytes), double(testCase.decoded) / 8000) << testCase.name;
        EXPECT_EQ(pf::VoiceClipReader::decode(bytes)->size(), testCase.decoded) << testCase.name;
    }
}
