#pragma once

#include <QByteArray>

#include <optional>

// Undoes the content coding of a reply body. The clients ask for "gzip, deflate" by name, and
// Qt inflates only what it asked for itself, so the bodies come here. "deflate" is taken with
// or without its zlib wrapper, as servers send both.
class WelmContentDecoder
{
public:
    // A body inflating beyond this is refused rather than filling memory.
    static constexpr qsizetype MaxDecodedSize = 64 * 1024 * 1024;

    WelmContentDecoder() = delete;

    // The body as sent for "identity" or no coding; nullopt for an unknown coding or a body that
    // does not inflate.
    static std::optional<QByteArray> decoded(const QByteArray &body, const QByteArray &contentEncoding);

private:
    static std::optional<QByteArray> inflated(const QByteArray &body, int windowBits);
};
