#pragma once

#include <QString>

#include <initializer_list>

namespace pf {

class Image;

// A key in the shared pixmap cache for a picture made from an image: the image's identity (its
// bitmap, orientation and cap insets) and the numbers of what was made of it, bit for bit, as the
// key's characters. Made on every frame a view draws, so one allocation.
class ImageCacheKey
{
public:
    ImageCacheKey() = delete;

    static QString of(const QString &prefix, const Image &image, std::initializer_list<double> numbers);
    // The same for a picture made from numbers alone (a rounded fill of a colour, say).
    static QString of(const QString &prefix, std::initializer_list<double> numbers);
};

} // namespace pf
