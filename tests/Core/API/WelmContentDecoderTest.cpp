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

} // namespace
