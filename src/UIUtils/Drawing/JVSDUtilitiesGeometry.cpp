/*
 * Stateless layout arithmetic: rectangles shrunk by insets, sizes rounded up, and the width a cell
 * accessory takes.
 */
#include "UIUtils/Drawing/JVSDUtilitiesGeometry.h"

#include <cmath>

QRectF CGRectUIEdgeInsets(const QRectF &rect, const QMarginsF &insets)
{
    return QRectF(rect.x() + insets.left(), rect.y() + insets.top(), rect.width() - (insets.left() + insets.right()),
                  rect.height() - (insets.top() + insets.bottom()));
}

QSizeF CGSizeCeil(const QSizeF &size)
{
    // Going through float first drops tiny double excess: 20.000000001 becomes 20 and stays 20,
    // not 21.
    return QSizeF(std::ceil(float(size.width())), std::ceil(float(size.height())));
}

qreal JVSDUtilitiesGeometry::widthForAccessoryType(pf::TableViewCell::AccessoryType type)
{
    return type == pf::TableViewCell::AccessoryType::DisclosureIndicator ? pf::TableViewCell::kAccessoryWidth : 0;
}
