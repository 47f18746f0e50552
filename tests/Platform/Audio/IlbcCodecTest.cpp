#include "Platform/Audio/Caf/CafReader.h"
#include "Platform/Audio/Ilbc/IlbcDecoder.h"
#include "Platform/Audio/Ilbc/IlbcEncoder.h"
#include "Platform/Audio/VoiceClipReader.h"
#include "Platform/Audio/VoiceClipWriter.h"

#include "support/AudioSamples.h"
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

struct CodecCase
{
    const char *sample;
    pf::IlbcMode mode;
    // From measured values (speech about 0.82, tone 0.998) less a margin; a codec that gets
    // any table, filter or index wrong falls far below.
    double leastSimilarity;
};

std::ostream &operator<<(std::ostream &out, const CodecCase &testCase)
{
    return out << testCase.sample << (testCase.mode == pf::IlbcMode::Ms20 ? " 20 ms" : " 30 ms");
}

const CodecCase CodecCases[] = {
    {"speech.wav", pf::IlbcMode::Ms30, 0.78},
    {"speech.wav", pf::IlbcMode::Ms20, 0.78},
    {"tone.wav", pf::IlbcMode::Ms30, 0.99},
    {"tone.wav", pf::IlbcMode::Ms20, 0.99},
};

std::vector<std::int16_t> roundTrip(const std::vector<std::int16_t> &input, pf::IlbcMode mode)
{
    pf::IlbcEncoder encoder(mode);
    pf::IlbcDecoder decoder(mode);
    const std::size_t length = std::size_t(encoder.frameLength());
    std::vector<std::int16_t> padded = input;
    padded.resize((input.size() + length - 1) / length * length, 0);
    std::vector<std::int16_t> output(padded.size());
    std::vector<std::uint8_t> frame(std::size_t(encoder.frameBytes()));
    for (std::size_t first = 0; first < padded.size(); first += length) {
        encoder.encode(std::span<const std::int16_t>(padded).subspan(first, length), frame);
        EXPECT_TRUE(decoder.decode(frame, std::span<std::int16_t>(output).subspan(first, length)));
    }
    return output;
}

struct OutsideDecoding
{
    std::vector<std::int16_t> samples;
    QString warnings;
};

// ffmpeg's own iLBC decoder, an implementation independent of ours, reading our clip file.
OutsideDecoding decodedByFfmpeg(const QString &clipPath)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    EXPECT_FALSE(ffmpeg.isEmpty()) << "ffmpeg is a test tool of the setup (scripts/packages.txt)";
    QProcess process;
    process.start(ffmpeg, {"-loglevel", "warning", "-i", clipPath, "-f", "s16le", "-ar", "8000", "-ac", "1", "-"});
    EXPECT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray bytes = process.readAllStandardOutput();
    OutsideDecoding decoding;
    decoding.samples.resize(std::size_t(bytes.size()) / 2);
    std::memcpy(decoding.samples.data(), bytes.constData(), decoding.samples.size() * 2);
    decoding.warnings = QString::fromUtf8(process.readAllStandardError());
    return decoding;
}

int peakOf(std::span<const std::int16_t> samples)
{
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

} // namespace

class IlbcCodecTest : public ::testing::TestWithParam<CodecCase>
{
};

TEST_P(IlbcCodecTest, RoundTripKeepsTheSound)
{
    const std::vector<std::int16_t> input = audiotest::sample(GetParam().sample);
    ASSERT_FALSE(input.empty());
    const std::vector<std::int16_t> output = roundTrip(input, GetParam().mode);
    EXPECT_GE(audiotest::similarity(input, output), GetParam().leastSimilarity);
}

TEST_P(IlbcCodecTest, AnIndependentDecoderReadsOurClipFilesFromTheirFirstFrame)
{
    const QTemporaryDir root;
    const std::vector<std::int16_t> input = audiotest::sample(GetParam().sample);
    const QString path = QDir(root.path()).filePath(QStringLiteral("clip.caf"));
    pf::VoiceClipWriter writer(GetParam().mode);
    ASSERT_TRUE(writer.open(path));
    ASSERT_TRUE(writer.append(input));
    ASSERT_TRUE(writer.finish());

    const OutsideDecoding theirs = decodedByFfmpeg(path);
    EXPECT_FALSE(theirs.warnings.contains(QStringLiteral("Estimating duration"))) << theirs.warnings.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<pf::CafContent> content = pf::CafReader::read(bytes);
    const std::optional<std::vector<std::int16_t>> ours = pf::VoiceClipReader::decode(bytes);
    ASSERT_TRUE(content.has_value());
    ASSERT_TRUE(ours.has_value());
    // Their decoder plays every packet whole: the priming frame before the sound and the
    // padding after it are ours to drop.
    const std::size_t priming = std::size_t(content->padding.primingFrames);
    ASSERT_EQ(theirs.samples.size(), priming + ours->size() + std::size_t(content->padding.remainderFrames));
    EXPECT_LE(peakOf(std::span<const std::int16_t>(theirs.samples).first(priming)), 16);
    const auto sound = std::span<const std::int16_t>(theirs.samples).subspan(priming, ours->size());
    // From the first sample on the two agree to within their arithmetic (measured 35 to 38 dB),
    // the opening 60 ms included (38 to 42 dB), where a decoder that starts from another state
    // than ours differs.
    constexpr std::size_t Opening = 480;
    EXPECT_GE(audiotest::snr(*ours, sound), 30.0);
    EXPECT_GE(audiotest::snr(std::span<const std::int16_t>(*ours).first(Opening), sound.first(Opening)), 30.0);
    EXPECT_GE(audiotest::similarity(input, sound), GetParam().leastSimilarity);
}

INSTANTIATE_TEST_SUITE_P(SamplesAndModes, IlbcCodecTest, ::testing::ValuesIn(CodecCases));

TEST(IlbcDecoderTest, AnyBytesDecodeOrAreConcealedWithoutHarm)
{
    for (const pf::IlbcMode mode : {pf::IlbcMode::Ms20, pf::IlbcMode::Ms30}) {
        pf::IlbcDecoder decoder(mode);
        std::vector<std::uint8_t> frame(std::size_t(decoder.frameBytes()));
        std::vector<std::int16_t> samples(std::size_t(decoder.frameLength()));
        QRandomGenerator random(7);
        int decoded = 0;
        for (int i = 0; i < 3000; ++i) {
            for (std::uint8_t &byte : frame)
                byte = std::uint8_t(random.bounded(256));
            frame.back() &= 0xfe; // not marked empty, so that most frames are decoded
            decoded += decoder.decode(frame, samples) ? 1 : 0;
        }
        EXPECT_GT(decoded, 1000);
        EXPECT_LT(decoded, 3000); // frames with an impossible start position are concealed
    }
}

TEST(IlbcDecoderTest, FramesMarkedEmptyOrOfTheWrongSizeAreConcealed)
{
    const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
    pf::IlbcEncoder encoder(pf::IlbcMode::Ms30);
    pf::IlbcDecoder decoder(pf::IlbcMode::Ms30);
    std::vector<std::uint8_t> frame(50);
    std::vector<std::int16_t> samples(240);
    encoder.encode(std::span<const std::int16_t>(speech).subspan(4800, 240), frame);
    EXPECT_TRUE(decoder.decode(frame, samples));

    frame.back() |= 1;
    EXPECT_FALSE(decoder.decode(frame, samples));
    EXPECT_FALSE(decoder.decode(std::span<const std::uint8_t>(frame).first(38), samples));
}

TEST(IlbcDecoderTest, ConcealmentFadesToSilenceWhenLossesGoOn)
{
    const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
    pf::IlbcEncoder encoder(pf::IlbcMode::Ms20);
    pf::IlbcDecoder decoder(pf::IlbcMode::Ms20);
    std::vector<std::uint8_t> frame(38);
    std::vector<std::int16_t> samples(160);
    for (std::size_t first = 4000; first < 6400; first += 160) {
        encoder.encode(std::span<const std::int16_t>(speech).subspan(first, 160), frame);
        decoder.decode(frame, samples);
    }
    const auto level = [&samples] {
        double energy = 0;
        for (const std::int16_t sample : samples)
            energy += double(sample) * sample;
        return std::sqrt(energy / double(samples.size()));
    };
    decoder.conceal(samples);
    EXPECT_GT(level(), 100.0);
    for (int lost = 0; lost < 12; ++lost)
        decoder.conceal(samples);
    EXPECT_LT(level(), 10.0);
}
