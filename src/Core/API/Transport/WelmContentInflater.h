#pragma once

#include <QByteArray>

#include <memory>

// Inflates one gzip or deflate body piece by piece, as it arrives, and stops as soon as the
// output passes the size allowed, so a small body that would inflate to gigabytes costs no more
// than the allowance. "deflate" is taken with or without its zlib wrapper, as servers send both,
// told apart by the body's first two bytes. What follows the end of the stream is ignored.
class WelmContentInflater
{
public:
    enum class Failure { None, Undecodable, TooLarge };
    enum class Format {
        Gzip,    // gzip (or a zlib stream)
        Deflate, // a zlib stream, raw deflate or gzip
    };

    WelmContentInflater(Format format, qsizetype maxSize);
    ~WelmContentInflater();
    WelmContentInflater(const WelmContentInflater &) = delete;
    WelmContentInflater &operator=(const WelmContentInflater &) = delete;

    // Appends what the piece inflates to; false from the first failure on.
    bool feed(const QByteArray &piece, QByteArray &output);
    // Whether the stream has come to its end: a body that stops before it is cut short.
    bool hasEnded() const { return m_ended; }
    Failure failure() const { return m_failure; }

private:
    struct Stream;

    bool start(const QByteArray &head);
    bool inflateInto(const QByteArray &input, QByteArray &output);
    bool fail(Failure failure);

    const Format m_format;
    const qsizetype m_maxSize;
    std::unique_ptr<Stream> m_stream;
    QByteArray m_head; // the first bytes of a deflate body, until its form is known
    qsizetype m_produced = 0;
    bool m_ended = false;
    Failure m_failure = Failure::None;
};
