#pragma once

#include "Platform/UI/Images/Image.h"
#include "UIUtils/Drawing/ImageCornerStyle.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>

// The rounded backgrounds, borders and outlines that cells, buttons and grouped containers draw,
// at the screen's scale. An invalid colour paints nothing.
class JVSDUtilitiesDrawing
{
public:
    JVSDUtilitiesDrawing() = delete;

    // (w/2, w/2, width − w, height − w): the rectangle a border of width w is stroked on; the
    // given origin is not used.
    static QRectF borderRect(const QRectF &rect, qreal borderWidth);
    // Filled with the background and stroked with the border on the closed path of the style
    // (nothing drawn for style 6 and above).
    static pf::Image borderImageWithRect(const QRectF &rect, const QColor &backgroundColor, const QColor &borderColor,
                                         qreal borderWidth, ImageCornerStyle cornerStyle, qreal cornerRadius);
    // The same on the open path (styles 4 and 5 only draw).
    static pf::Image openBorderImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                             const QColor &borderColor, qreal borderWidth,
                                             ImageCornerStyle cornerStyle, qreal cornerRadius);
    // Styles 4 and 5 open, 0 to 3 closed, others a null image.
    static pf::Image settingsCellBackgroundImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                         const QColor &borderColor, qreal borderWidth,
                                                         ImageCornerStyle cornerStyle, qreal cornerRadius);
    // Opaque: the background, the rounded shape in the stroke colour, and inside it, inset by the
    // stroke width (open edges not inset), the rounded shape in the fill colour.
    static pf::Image roundedRectImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                              const QColor &strokeColor, const QColor &fillColor, qreal strokeWidth,
                                              qreal cornerRadius, ImageCornerStyle cornerStyle);
    // The rounded shape in the fill colour; outside it, in the corners, the background.
    static pf::Image selectedRoundedRectImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                      const QColor &fillColor, qreal cornerRadius,
                                                      ImageCornerStyle cornerStyle);
    // The rounded outline of the rectangle inset by half a point.
    static pf::Image unfilledRoundedRectImageWithRect(const QRectF &rect, const QColor &strokeColor,
                                                      qreal strokeWidth, qreal cornerRadius,
                                                      ImageCornerStyle cornerStyle);
    // Images side by side at full height: the first and every one after the second are
    // sideImageSize wide, the second takes what the two sides leave.
    static pf::Image setToSingleImageWithSize(const QSizeF &size, const QSizeF &sideImageSize,
                                              const QList<pf::Image> &images);
};
