/*
 * Draws the backgrounds of cells and buttons into new images. The border functions trace one path
 * with a pen and a brush, the path being closed or open at an edge. The rounded rectangle
 * functions work with filled shapes instead, apart from the unfilled one, which strokes an
 * outline. Shapes come from JVSDUtilitiesPaths, and an invalid colour means that its part is not
 * painted.
 */
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"

#include "Core/Utilities/ImageContext.h"
#include "UIUtils/Drawing/JVSDUtilitiesPaths.h"

#include <QPen>

namespace {

QBrush brushOf(const QColor &color)
{
    // An invalid colour gives no brush, where QBrush would otherwise take it as a colour to paint
    // with.
    return color.isValid() ? QBrush(color) : QBrush(Qt::NoBrush);
}

QPen penOf(const QColor &color, qreal width)
{
    // Butt ends and mitred joins, as the phone strokes.
    return color.isValid() ? QPen(QBrush(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen);
}

pf::Image drawnBorder(const QRectF &rect, const QColor &background, const QColor &border, qreal width,
                      const std::optional<QPainterPath> &path)
{
    ImageContext context(rect.size(), false);
    // Without a path nothing is drawn, and the result is a blank image of the rectangle's size.
    if (path) {
        context.painter().setBrush(brushOf(background));
        context.painter().setPen(penOf(border, width));
        context.painter().drawPath(*path);
    }
    return context.takeImage();
}

// The inner shape of a filled drawing: inset by the stroke, open edges reaching the rectangle.
QRectF innerRect(const QRectF &rect, qreal stroke, ImageCornerStyle style)
{
    // With a stroke of 1, a 100 x 40 rectangle with an open bottom gives an inner shape from 1,1
    // to 99,40. It reaches the lower edge, so no line of stroke colour remains there.
    switch (style) {
    case ImageCornerStyle::OpenBottom: return rect.adjusted(stroke, stroke, -stroke, 0);
    case ImageCornerStyle::OpenTop: return rect.adjusted(stroke, 0, -stroke, -stroke);
    case ImageCornerStyle::NoneOpenBottom: return rect.adjusted(stroke, stroke, -stroke, 0);
    default: return rect.adjusted(stroke, stroke, -stroke, -stroke);
    }
}

} // namespace

QRectF JVSDUtilitiesDrawing::borderRect(const QRectF &rect, qreal borderWidth)
{
    // A pen paints half its width on either side of the path, so the path is inset by that half to
    // keep the line inside the image. For 100 x 40 and a width of 2 it starts at 1,1 and measures
    // 98 x 38. The origin of rect is dropped, because the path is in the image's coordinates.
    return QRectF(borderWidth / 2, borderWidth / 2, rect.width() - borderWidth, rect.height() - borderWidth);
}

pf::Image JVSDUtilitiesDrawing::borderImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                    const QColor &borderColor, qreal borderWidth,
                                                    ImageCornerStyle cornerStyle, qreal cornerRadius)
{
    // The path runs around the whole shape; openBorderImageWithRect differs only in asking for an
    // open one.
    return drawnBorder(rect, backgroundColor, borderColor, borderWidth,
                       JVSDUtilitiesPaths::newPathWithRect(borderRect(rect, borderWidth), cornerStyle, cornerRadius));
}

pf::Image JVSDUtilitiesDrawing::openBorderImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                        const QColor &borderColor, qreal borderWidth,
                                                        ImageCornerStyle cornerStyle, qreal cornerRadius)
{
    return drawnBorder(rect, backgroundColor, borderColor, borderWidth,
                       JVSDUtilitiesPaths::newOpenPathWithRect(borderRect(rect, borderWidth), cornerStyle, cornerRadius));
}

pf::Image JVSDUtilitiesDrawing::settingsCellBackgroundImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                                    const QColor &borderColor, qreal borderWidth,
                                                                    ImageCornerStyle cornerStyle, qreal cornerRadius)
{
    // Picks the open or the closed border by style, so callers need not know which styles leave an
    // edge undrawn.
    switch (cornerStyle) {
    case ImageCornerStyle::OpenBottom:
    case ImageCornerStyle::OpenTop:
        return openBorderImageWithRect(rect, backgroundColor, borderColor, borderWidth, cornerStyle, cornerRadius);
    case ImageCornerStyle::Default:
    case ImageCornerStyle::Top:
    case ImageCornerStyle::Bottom:
    case ImageCornerStyle::None:
        return borderImageWithRect(rect, backgroundColor, borderColor, borderWidth, cornerStyle, cornerRadius);
    default:
        // NoneOpenBottom and values outside the enum give an empty image.
        return {};
    }
}

pf::Image JVSDUtilitiesDrawing::roundedRectImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                         const QColor &strokeColor, const QColor &fillColor,
                                                         qreal strokeWidth, qreal cornerRadius,
                                                         ImageCornerStyle cornerStyle)
{
    const int corners = JVSDUtilitiesPaths::cornersForStyle(cornerStyle);
    ImageContext context(rect.size(), true);
    QPainter &painter = context.painter();
    // The border is not stroked. The whole shape is painted in the stroke colour and the inset
    // shape goes on top in the fill colour, which leaves a ring as wide as the stroke. The order
    // of the two is therefore essential.
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, brushOf(backgroundColor));
    painter.setBrush(brushOf(strokeColor));
    painter.drawPath(JVSDUtilitiesPaths::roundedRectPath(rect, corners, cornerRadius));
    // With an invalid fill colour nothing covers the first shape, and the stroke colour shows
    // across all of it.
    painter.setBrush(brushOf(fillColor));
    painter.drawPath(JVSDUtilitiesPaths::roundedRectPath(innerRect(rect, strokeWidth, cornerStyle), corners,
                                                         cornerRadius));
    return context.takeImage();
}

pf::Image JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                                 const QColor &fillColor, qreal cornerRadius,
                                                                 ImageCornerStyle cornerStyle)
{
    const QPainterPath shape = JVSDUtilitiesPaths::roundedRectPath(
        rect, JVSDUtilitiesPaths::cornersForStyle(cornerStyle), cornerRadius);
    // The rectangle with the shape cut out of it, that is, just the area outside the rounded
    // corners.
    QPainterPath surround;
    surround.addRect(rect);
    surround.addPath(shape);
    // Points inside the shape lie in both outlines and count as even, so they stay unfilled. The
    // background thus does not show through a translucent fill colour.
    surround.setFillRule(Qt::OddEvenFill);

    ImageContext context(rect.size(), false);
    context.painter().setPen(Qt::NoPen);
    context.painter().fillPath(surround, brushOf(backgroundColor));
    context.painter().fillPath(shape, brushOf(fillColor));
    return context.takeImage();
}

pf::Image JVSDUtilitiesDrawing::unfilledRoundedRectImageWithRect(const QRectF &rect, const QColor &strokeColor,
                                                                 qreal strokeWidth, qreal cornerRadius,
                                                                 ImageCornerStyle cornerStyle)
{
    ImageContext context(rect.size(), false);
    context.painter().strokePath(
        JVSDUtilitiesPaths::roundedRectPath(rect.adjusted(0.5, 0.5, -0.5, -0.5),
                                            JVSDUtilitiesPaths::cornersForStyle(cornerStyle), cornerRadius),
        penOf(strokeColor, strokeWidth));
    return context.takeImage();
}

// Joins images side by side, normally a left cap, a middle part and a right cap.
pf::Image JVSDUtilitiesDrawing::setToSingleImageWithSize(const QSizeF &size, const QSizeF &sideImageSize,
                                                         const QList<pf::Image> &images)
{
    ImageContext context(size, false);
    qreal x = 0;
    for (qsizetype i = 0; i < images.size(); ++i) {
        // Only the image at index 1 takes up the remaining width. For a size 100 wide and sides of
        // 10 the widths are 10, 80 and 10, placed at 0, 10 and 90. The size must be at least twice
        // as wide as a side, or the middle width turns negative.
        const qreal width = i == 1 ? size.width() - 2 * sideImageSize.width() : sideImageSize.width();
        // Each image is drawn over the full height; the height in sideImageSize is not used.
        images.at(i).draw(context.painter(), QRectF(x, 0, width, size.height()));
        x += width;
    }
    return context.takeImage();
}
