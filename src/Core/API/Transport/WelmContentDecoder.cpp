#include "Core/API/Transport/WelmContentDecoder.h"

#include <zlib.h>

namespace {

// zlib's window bits: 15 for a zlib stream, -15 for raw deflate, +32 to also detect gzip.
constexpr int zlibOrGzip = 15 + 32;
constexpr int rawDeflate = -15;

std::optional<QByteArray> failed(WelmContentDecoder::Failure reason, WelmContentDecoder::Failure *failure)
{
    if (failure)
        *failure = reason;
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> WelmContentDecoder::decoded(const QByteArray &body, const QByteArray &contentEncoding,
                                                      qsizetype maxSize, Failure *failure)
{
    if (failure)
        *failure = Failure::None;
    const QByteArray coding = contentEncoding.trimmed().toLower();
    if (coding.isEmpty() || coding == "identity")
        return body.size() <= maxSize ? std::optional(body) : failed(Failure::TooLarge, failure);
    if (coding == "gzip" || coding == "x-gzip")
        return inflated(body, zlibOrGzip, maxSize, failure);
    if (coding == "deflate") {
        Failure wrappedFailure = Failure::None;
        if (auto wrapped = inflated(body, zlibOrGzip, maxSize, &wrappedFailure))
            return wrapped;
        if (wrappedFailure == Failure::TooLarge)
            return failed(Failure::TooLarge, failure);
        return inflated(body, rawDeflate, maxSize, failure);
    }
    return failed(Failure::Undecodable, failure);
}

std::optional<QByteArray> WelmContentDecoder::inflated(const QByteArray &body, int windowBits, qsizetype maxSize,
                                                       Failure *failure)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return failed(Failure::Undecodable, failure);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());

    QByteArray output;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK && output.size() <= maxSize) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_OK || status == Z_STREAM_END)
            output.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_BUF_ERROR; // the body ended before the stream did
    }
    inflateEnd(&stream);
    if (output.size() > maxSize)
        return failed(Failure::TooLarge, failure);
    if (status != Z_STREAM_END)
        return failed(Failure::Undecodable, failure);
    return output;
}
