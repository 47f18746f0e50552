#pragma once

#include "Platform/UI/Images/Image.h"

#include <QString>

// The review stars' images by style: 0 an unlit star, 1 a lit one, 2 the lit star of a deleted
// review; any other style has none.
class ProductStarRatingImages
{
public:
    enum Style { Normal = 0, Highlighted = 1, HighlightedInvalid = 2 };

    static inline const QString NormalName = QStringLiteral("star_large");
    static inline const QString HighlightedName = QStringLiteral("star_highlighted_large");
    static inline const QString HighlightedInvalidName = QStringLiteral("star_highlighted_large_invalid");

    ProductStarRatingImages() = delete;

    static pf::Image imageWithStyle(int style);
};
