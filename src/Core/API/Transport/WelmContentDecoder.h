#pragma once

#include "Core/API/Transport/WelmContentInflater.h"
#include "Core/API/Transport/WelmTransferLimits.h"

#include <QByteArray>

#include <memory>
#include <optional>

// Undoes the content coding of a reply body. The clients ask for "gzip, deflate" by name, and
// Qt inflates only what it asked for itself, so the bodies come here (whole, for an API reply)
// or to an inflater made here (piece by piece, for a download).
class WelmContentDecoder
{
public:
    // What an API reply may inflate to when no other size is given.
    static constexpr qsizetype MaxDecodedSize = WelmTransferLimits::ApiReplyMaxBytes;

    using Failure = WelmContentInflater::Failure;

    WelmContentDecoder() = delete;

    // The body as sent for "identity" or no coding; nullopt for an unknown coding, a body that
    // does not inflate or one (coded or not) larger than maxSize, failure then saying which.
    static std::optional<QByteArray> decoded(const QByteArray &body, const QByteArray &contentEncoding,
                                             qsizetype maxSize = MaxDecodedSize, Failure *failure = nullptr);

    // Whether the coding leaves the body as it is ("identity" or none).
    static bool isIdentity(const QByteArray &contentEncoding);
    // The inflater of a gzip or deflate body; nullptr for an identity or unknown coding.
    static std::unique_ptr<WelmContentInflater> inflaterFor(const QByteArray &contentEncoding, qsizetype maxSize);
};
