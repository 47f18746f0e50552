/*
 * Fills a single pixel with the colour; an invalid colour gives a transparent pixel.
 */
#include "UICategories/UIImageWithColor.h"

#include <QImage>

pf::Image UIImageWithColor::imageWithColor(const QColor &color)
{
    QImage bitmap(1, 1, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(color.isValid() ? color : QColor(Qt::transparent));
    return pf::Image(bitmap, 1.0);
}
