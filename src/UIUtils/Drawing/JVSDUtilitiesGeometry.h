#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

// The rectangle with the insets taken off each side.
QRectF CGRectUIEdgeInsets(const QRectF &rect, const QMarginsF &insets);
// Each side rounded up to a whole point (in single precision).
QSizeF CGSizeCeil(const QSizeF &size);

class JVSDUtilitiesGeometry
{
public:
    JVSDUtilitiesGeometry() = delete;

    // What a cell's accessory takes from its width: 33 for the disclosure indicator, else 0.
    static qreal widthForAccessoryType(pf::TableViewCell::AccessoryType type);
};
