#include "Core/API/Transport/WelmContentDecoder.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

QByteArray compressed(const QByteArray &data, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray output(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return output;
}

TEST(WelmContentDecoderTest, InflatesGzipAndBothDeflateFormsAndRefusesTheRest)
{
    const QByteArray json = R"({"code":0,"message":"好"})";
    const QByteArray gzip = compressed(json, 15 + 16);
    EXPECT_EQ(WelmContentDecoder::decoded(json, {}), json);
    EXPECT_EQ(WelmContentDecoder::decoded(json, "identity"), json);
    EXPECT_EQ(WelmContentDecoder::decoded(gzip, "gzip"), json);
    EXPECT_EQ(WelmContentDecoder::decoded(compressed(json, 15), "deflate"), json);
    EXPECT_EQ(WelmContentDecoder::decoded(compressed(json, -15), "deflate"), json);

    EXPECT_FALSE(WelmContentDecoder::decoded(json, "gzip")) << "not compressed";
    EXPECT_FALSE(WelmContentDecoder::decoded(gzip.left(gzip.size() / 2), "gzip")) << "cut short";
    EXPECT_FALSE(WelmContentDecoder::decoded(gzip, "br")) << "not asked for";
}

TEST(WelmContentDecoderTest, RefusesABodyThatInflatesBeyondTheLimit)
{
    const QByteArray bomb = compressed(QByteArray(WelmContentDecoder::MaxDecodedSize + 1024, '\0'), 15 + 16);
    EXPECT_FALSE(WelmContentDecoder::decoded(bomb, "gzip"));
}

TEST(WelmContentDecoderTest, SaysWhetherABodyIsTooLargeOrUndecodable)
{
    using Failure = WelmContentDecoder::Failure;
    const QByteArray text(1000, 'a');
    struct Case
    {
        const char *name;
        QByteArray body;
        QByteArray coding;
        qsizetype maxSize;
        Failure failure;
    };
    const Case cases[] = {
        {"plain, within", text, {}, 1000, Failure::None},
        {"plain, beyond", text, {}, 999, Failure::TooLarge},
        {"gzip inflating beyond", compressed(text, 15 + 16), "gzip", 999, Failure::TooLarge},
        {"deflate inflating beyond", compressed(text, -15), "deflate", 999, Failure::TooLarge},
        {"gzip cut short", compressed(text, 15 + 16).first(10), "gzip", 1000, Failure::Undecodable},
        {"unknown coding", text, "br", 1000, Failure::Undecodable},
    };
    for (const Case &testCase : cases) {
        Failure failure = Failure::Undecodable;
        const auto body = WelmContentDecoder::decoded(testCase.body, testCase.coding, testCase.maxSize, &failure);
        EXPECT_EQ(failure, testCase.failure) << testCase.name;
        EXPECT_EQ(body.has_value(), testCase.failure == Failure::None) << testCase.name;
    }
}

// A download inflates as its body arrives, in pieces of any size, the first two bytes of a
// deflate body included.
TEST(WelmContentDecoderTest, InflatesABodyPieceByPieceUnderTheSameLimits)
{
    using Failure = WelmContentInflater::Failure;
    const QByteArray text = QByteArray("语音片段 voice clip ").repeated(500);
    const struct {
        const char *name;
        QByteArray coding;
        QByteArray body;
        qsizetype maxSize;
        Failure failure;
    } cases[] = {
        {"gzip", "gzip", compressed(text, 15 + 16), text.size(), Failure::None},
        {"zlib deflate", "deflate", compressed(text, 15), text.size(), Failure::None},
        {"raw deflate", "deflate", compressed(text, -15), text.size(), Failure::None},
        {"gzip past the cap", "gzip", compressed(text, 15 + 16), text.size() - 1, Failure::TooLarge},
        {"not gzip", "gzip", text, text.size(), Failure::Undecodable},
    };
    for (const auto &c : cases) {
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(4096)}) {
            const auto inflater = WelmContentDecoder::inflaterFor(c.coding, c.maxSize);
            ASSERT_TRUE(inflater) << c.name;
            QByteArray output;
            for (qsizetype at = 0; at < c.body.size() && inflater->failure() == Failure::None; at += piece)
                inflater->feed(c.body.mid(at, piece), output);
            EXPECT_EQ(inflater->failure(), c.failure) << c.name << " in pieces of " << piece;
            if (c.failure == Failure::None) {
                EXPECT_TRUE(inflater->hasEnded()) << c.name;
                EXPECT_TRUE(output == text) << c.name << " in pieces of " << piece;
            }
        }
    }
    EXPECT_FALSE(WelmContentDecoder::inflaterFor("br", 100)) << "no inflater for a coding not asked for";
    EXPECT_FALSE(WelmContentDecoder::inflaterFor("identity", 100));
}

} // namespace
