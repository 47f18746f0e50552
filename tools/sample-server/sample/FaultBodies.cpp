#include "sample/FaultBodies.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <zlib.h>

namespace sample {

namespace {

const QByteArray framePrefix = R"({"code":0,"data":")";
const QByteArray frameSuffix = R"("})";

qint64 fillerSize(qint64 size)
{
    return qMax<qint64>(0, size - framePrefix.size() - frameSuffix.size());
}

// Feeds the input to the stream and keeps what comes out.
void deflateInto(z_stream &stream, const QByteArray &input, int flush, QByteArray &output)
{
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    char chunk[16384];
    do {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        deflate(&stream, flush);
        output.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    } while (stream.avail_out == 0);
}

// zlib keeps a pointer back to the stream: it is set up in place, never copied.
void startGzip(z_stream &stream)
{
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY); // +16: gzip
}

QByteArray compressedJsonOfSize(qint64 size)
{
    z_stream stream{};
    startGzip(stream);
    QByteArray output;
    deflateInto(stream, framePrefix, Z_NO_FLUSH, output);
    const QByteArray filler(1024 * 1024, 'x');
    for (qint64 left = fillerSize(size); left > 0; left -= filler.size())
        deflateInto(stream, left >= filler.size() ? filler : filler.first(left), Z_NO_FLUSH, output);
    deflateInto(stream, frameSuffix, Z_FINISH, output);
    deflateEnd(&stream);
    return output;
}

QByteArray plainJsonOfSize(qint64 size)
{
    return framePrefix + QByteArray(fillerSize(size), 'x') + frameSuffix;
}

// The bodies of one kind, each made the first time its size is asked for and then shared by
// every reply that sends it.
class BodiesBySize {
public:
    explicit BodiesBySize(QByteArray (*make)(qint64)) : make_(make) {}

    QByteArray of(qint64 size)
    {
        QMutexLocker lock(&mutex_);
        auto found = made_.constFind(size);
        if (found == made_.cend())
            found = made_.insert(size, make_(size));
        return *found;
    }

private:
    QByteArray (*make_)(qint64);
    QMutex mutex_;
    QHash<qint64, QByteArray> made_;
};

} // namespace

// Kept rather than made per request: building and freeing a hundred megabytes for every request
// is memory work in the server's process, which in a test is the client's process too, and it
// held up the client's GUI thread there.
QByteArray FaultBodies::jsonOfSize(qint64 size)
{
    static BodiesBySize bodies(plainJsonOfSize);
    return bodies.of(size);
}

QByteArray FaultBodies::gzipped(const QByteArray &bytes)
{
    z_stream stream{};
    startGzip(stream);
    QByteArray output;
    deflateInto(stream, bytes, Z_FINISH, output);
    deflateEnd(&stream);
    return output;
}

QByteArray FaultBodies::gzipBomb(qint64 inflatedSize)
{
    static BodiesBySize bombs(compressedJsonOfSize);
    return bombs.of(inflatedSize);
}

} // namespace sample
