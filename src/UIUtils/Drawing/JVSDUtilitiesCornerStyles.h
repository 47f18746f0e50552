#pragma once

#include "Platform/UI/IndexPath.h"
#include "UIUtils/Drawing/ImageCornerStyle.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <limits>

// Corner styles of grouped rows and the cache keys of drawn rounded rectangles.
class JVSDUtilitiesCornerStyles
{
public:
    // The marker of a count that was not found.
    static constexpr qint64 NotFound = std::numeric_limits<qint64>::max();

    JVSDUtilitiesCornerStyles() = delete;

    // "<app id>_UserDefaultKey_ImageCornerStyle_<name>"; nil for a value outside 0 to 6.
    static QString keyForCornerStyle(ImageCornerStyle style);
    // A section of n rows: first 4 (open bottom), middle 6, last 2; one row, an empty or
    // unknown count, or a row outside the section 0.
    static ImageCornerStyle cornerStyleForIndexPath(const pf::IndexPath &indexPath, qint64 counts);
    static QString imageKeyWithRect(const QRectF &rect, const QColor &backgroundColor, const QColor &strokeColor,
                                    const QColor &fillColor, qreal strokeWidth, qreal cornerRadius,
                                    ImageCornerStyle cornerStyle);
};
