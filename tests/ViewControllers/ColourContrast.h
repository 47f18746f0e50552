#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace colourcontrast {

// The contrast ratio of two opaque colours by their relative luminance (1 for the same colour, 21
// for black on white); text reads when it is 4.5 or more, large text from 3.
inline qreal ratio(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const qreal a = luminance(one) + 0.05;
    const qreal b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

} // namespace colourcontrast
