#include "Core/API/Transport/WelmContentInflater.h"

#include <zlib.h>

#include <utility>

namespace {

// zlib's window bits: 15 for a zlib stream, -15 for raw deflate, +32 to also detect gzip.
constexpr int zlibOrGzip = 15 + 32;
constexpr int rawDeflate = -15;

// The gzip magic, or a zlib header (RFC 1950: method 8, a window of at most 32 KiB, and the
// two bytes a multiple of 31).
bool startsWrapped(const QByteArray &head)
{
    const auto first = static_cast<unsigned char>(head.at(0));
    const auto second = static_cast<unsigned char>(head.at(1));
    if (first == 0x1f && second == 0x8b)
        return true;
    return (first & 0x0f) == 8 && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
}

} // namespace

struct WelmContentInflater::Stream
{
    z_stream z{};
    ~Stream() { inflateEnd(&z); }
};

WelmContentInflater::WelmContentInflater(Format format, qsizetype maxSize) : m_format(format), m_maxSize(maxSize) { }

WelmContentInflater::~WelmContentInflater() = default;

bool WelmContentInflater::feed(const QByteArray &piece, QByteArray &output)
{
    if (m_failure != Failure::None)
        return false;
    if (m_ended || piece.isEmpty())
        return true;
    if (m_stream)
        return inflateInto(piece, output);
    m_head += piece;
    if (m_format == Format::Deflate && m_head.size() < 2)
        return true;
    const QByteArray head = std::exchange(m_head, {});
    return start(head) && inflateInto(head, output);
}

bool WelmContentInflater::start(const QByteArray &head)
{
    const bool wrapped = m_format == Format::Gzip || startsWrapped(head);
    m_stream = std::make_unique<Stream>();
    if (inflateInit2(&m_stream->z, wrapped ? zlibOrGzip : rawDeflate) != Z_OK)
        return fail(Failure::Undecodable);
    return true;
}

bool WelmContentInflater::inflateInto(const QByteArray &input, QByteArray &output)
{
    z_stream &z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    z.avail_in = static_cast<uInt>(input.size());
    char chunk[16384];
    do {
        z.next_out = reinterpret_cast<Bytef *>(chunk);
        z.avail_out = sizeof chunk;
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return fail(Failure::Undecodable);
        const auto produced = static_cast<qsizetype>(sizeof chunk - z.avail_out);
        m_produced += produced;
        if (m_produced > m_maxSize)
            return fail(Failure::TooLarge);
        output.append(chunk, produced);
        if (status == Z_STREAM_END) {
            m_ended = true;
            break;
        }
        if (status == Z_BUF_ERROR) // nothing more to do until more input comes
            break;
    } while (z.avail_out == 0 || z.avail_in > 0);
    return true;
}

bool WelmContentInflater::fail(Failure failure)
{
    m_failure = failure;
    m_stream.reset();
    return false;
}
