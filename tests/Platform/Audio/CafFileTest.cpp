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
constexpr int FirstPacketOffset = 68;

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

    QByteArray written(const QByteArray &packets, bool finish = true)
    {
        {
            pf::CafWriter writer;
            EXPECT_TRUE(writer.open(path(), pf::VoiceClipWriter::description(pf::IlbcMode::Ms30)));
            EXPECT_TRUE(writer.append(packets));
            if (finish) {
                EXPECT_TRUE(writer.finish());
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
    const std::optional<pf::CafContent> content = pf::CafReader::read(written(packets));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->description, pf::VoiceClipWriter::description(pf::IlbcMode::Ms30));
    EXPECT_EQ(content->description.sampleRate, 8000.0);
    EXPECT_EQ(content->description.framesPerPacket, 240u);
    EXPECT_EQ(content->packets, packets);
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
    for (qsizetype length = 0; length < file.size(); ++length) {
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
    const auto setBig64 = [](qsizetype at, qint64 value) {
        return [at, value](QByteArray &file) { qToBigEndian(value, file.data() + at); };
    };
    const auto setBig32 = [](qsizetype at, quint32 value) {
        return [at, value](QByteArray &file) { qToBigEndian(value, file.data() + at); };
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

TEST_F(CafFileTest, AClipLastsItsWholeFramesAndEndsPaddedWithSilence)
{
    pf::VoiceClipWriter writer(pf::IlbcMode::Ms20);
    ASSERT_TRUE(writer.open(path()));
    ASSERT_TRUE(writer.append(std::vector<std::int16_t>(1000, 0)));
    EXPECT_DOUBLE_EQ(writer.duration(), 6 * 160 / 8000.0); // 40 samples wait for the next call
    ASSERT_TRUE(writer.finish());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(pf::VoiceClipReader::duration(bytes), 7 * 160 / 8000.0);
    EXPECT_EQ(pf::VoiceClipReader::decode(bytes)->size(), 7u * 160u);
}
