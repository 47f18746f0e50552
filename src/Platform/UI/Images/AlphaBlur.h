#pragma once

#include <QImage>

namespace pf {

// Blurs the alpha channel of a 32-bit ARGB image in place, as shadows are drawn: the radius in
// pixels, nothing below 1.
class AlphaBlur
{
public:
    AlphaBlur() = delete;

    static void boxBlur(QImage &image, int radius);
};

} // namespace pf
