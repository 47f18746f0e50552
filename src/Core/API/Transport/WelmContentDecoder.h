#pragma once

#include "Core/API/Transport/WelmTransferLimits.h"

#include <QByteArray>

#include <optional>

// Undoes the content coding of a reply body. The clients ask for "gzip, deflate" by name, and
// Qt inflates only what it asked for itself, so the bodies come here. "deflate" is taken with
// or without its zlib wrapper, as servers send both. Inflation stops as soon as the output
// passes the size allowed, so a small body that would inflate to gigabytes costs no more than
// the allowance.
class WelmContentDecoder
{
public:
    // What an API reply may inflate to when no other size is given.
    static constexpr qsizetype MaxDecodedSize = WelmTransferLimits::ApiReplyMaxBytes;

    enum class Failure { None, Undecodable, TooLarge };

    WelmContentDecoder() = delete;

    // The body as sent for "identity" or no coding; nullopt for an unknown coding, a body that
    // does not inflate or one (coded or not) larger than maxSize, failure then saying which.
    static std::optional<QByteArray> decoded(const QByteArray &body, const QByteArray &contentEncoding,
                                             qsizetype maxSize = MaxDecodedSize, Failure *failure = nullptr);

private:
    static std::optional<QByteArray> inflated(const QByteArray &body, int windowBits, qsizetype maxSize,
                                              Failure *failure);
};
