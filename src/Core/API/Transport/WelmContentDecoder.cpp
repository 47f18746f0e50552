#include "Core/API/Transport/WelmContentDecoder.h"

namespace {

std::optional<QByteArray> failed(WelmContentDecoder::Failure reason, WelmContentDecoder::Failure *failure)
{
    if (failure)
        *failure = reason;
    return std::nullopt;
}

QByteArray codingName(const QByteArray &contentEncoding)
{
    return contentEncoding.trimmed().toLower();
}

} // namespace

bool WelmContentDecoder::isIdentity(const QByteArray &contentEncoding)
{
    const QByteArray coding = codingName(contentEncoding);
    return coding.isEmpty() || coding == "identity";
}

std::unique_ptr<WelmContentInflater> WelmContentDecoder::inflaterFor(const QByteArray &contentEncoding,
                                                                     qsizetype maxSize)
{
    const QByteArray coding = codingName(contentEncoding);
    if (coding == "gzip" || coding == "x-gzip")
        return std::make_unique<WelmContentInflater>(WelmContentInflater::Format::Gzip, maxSize);
    if (coding == "deflate")
        return std::make_unique<WelmContentInflater>(WelmContentInflater::Format::Deflate, maxSize);
    return nullptr;
}

std::optional<QByteArray> WelmContentDecoder::decoded(const QByteArray &body, const QByteArray &contentEncoding,
                                                      qsizetype maxSize, Failure *failure)
{
    if (failure)
        *failure = Failure::None;
    if (isIdentity(contentEncoding))
        return body.size() <= maxSize ? std::optional(body) : failed(Failure::TooLarge, failure);
    const std::unique_ptr<WelmContentInflater> inflater = inflaterFor(contentEncoding, maxSize);
    if (!inflater)
        return failed(Failure::Undecodable, failure);
    QByteArray output;
    if (!inflater->feed(body, output))
        return failed(inflater->failure(), failure);
    if (!inflater->hasEnded())
        return failed(Failure::Undecodable, failure); // the body ended before the stream did
    return output;
}
